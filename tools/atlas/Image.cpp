/*
 * Loads pictures as RGBA, saves them as PNG and prepares them for an atlas page. Halved and Bleed
 * both rest on Average, which weighs a pixel's colour by its alpha and by the part of it that is
 * covered. At does not check its arguments, so the loops here have to stay inside the picture.
 */
#include "Image.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace atlas {
namespace {

constexpr int Channels = 4;
// The index of alpha, and thereby also the number of colour channels before it.
constexpr int Alpha = 3;

/// How much of the pixel at `index` lies between `from` and `to`.
double Coverage(int index, double from, double to) {
    // Pixel 1 spans 1 to 2, so from 0 to 1.5 covers 0.5 of it. A pixel outside the range would
    // give a negative result, so callers must pass only pixels that touch it.
    return std::min(index + 1.0, to) - std::max<double>(index, from);
}

std::uint8_t ToByte(double value) {
    return static_cast<std::uint8_t>(std::lround(value));
}

} // namespace

// Pixels start as zeros, which is clear black.
Image::Image(int width, int height) : width(width), height(height), pixels(width * height) {}

Image Image::Load(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    // Asks for four channels whatever the file has, and frees the data even if building the image
    // throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load(file.c_str(), &width, &height, nullptr, Channels), &stbi_image_free);
    if (!data)
        throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), stbi_failure_reason()));

    Image image(width, height);
    std::memcpy(image.pixels.data(), data.get(), image.pixels.size() * Channels);
    return image;
}

void Image::Save(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), width, height, Channels, pixels.data(), width * Channels)) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

Image Image::Halved() const {
    // A width of 5 becomes 3 with a step of 5/3, so the first new pixel takes all of pixel 0 and
    // two thirds of pixel 1.
    Image half((width + 1) / 2, (height + 1) / 2);
    const double stepX = static_cast<double>(width) / half.width;
    const double stepY = static_cast<double>(height) / half.height;
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            half.At(x, y) = Average(x * stepX, y * stepY, (x + 1) * stepX, (y + 1) * stepY);
        }
    }
    return half;
}

void Image::Bleed() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y)[Alpha] != 0) continue;
            // Working in place does no harm: a pixel coloured here keeps alpha 0, so it adds
            // nothing to later averages and colour spreads by one pixel only.
            At(x, y) = Average(x - 1, y - 1, x + 2, y + 2);
            // Average returns a mean alpha as well, which would make the pixel visible.
            At(x, y)[Alpha] = 0;
        }
    }
}

void Image::Paste(const Image& source, int left, int top, int margin) {
    for (int y = -margin; y < source.height + margin; ++y) {
        for (int x = -margin; x < source.width + margin; ++x) {
            // Clamping repeats the nearest edge: x = -2 reads column 0. The target needs `margin`
            // free pixels on each side.
            At(left + x, top + y) =
                source.At(std::clamp(x, 0, source.width - 1), std::clamp(y, 0, source.height - 1));
        }
    }
}

Image::Pixel Image::Average(double left, double top, double right, double bottom) const {
    std::array<double, 3> colour{};
    double opacity = 0;
    for (int y = std::max(0, static_cast<int>(top)); y < bottom && y < height; ++y) {
        for (int x = std::max(0, static_cast<int>(left)); x < right && x < width; ++x) {
            const Pixel& pixel = At(x, y);
            const double weight = pixel[Alpha] * Coverage(x, left, right) * Coverage(y, top, bottom);
            for (int channel = 0; channel < Alpha; ++channel) colour[channel] += pixel[channel] * weight;
            opacity += weight;
        }
    }
    // Nothing visible here, and the divisions below would be by zero.
    if (opacity == 0) return {};
    // The whole rectangle counts, so parts outside the picture act as clear pixels.
    const double area = (right - left) * (bottom - top);
    return {ToByte(colour[0] / opacity), ToByte(colour[1] / opacity), ToByte(colour[2] / opacity),
            ToByte(opacity / area)};
}

} // namespace atlas
