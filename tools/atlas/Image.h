#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace atlas {

/// An RGBA picture with straight alpha, rows from the top.
class Image {
public:
    Image(int width, int height);

    static Image Load(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file) const;

    int Width() const { return width; }
    int Height() const { return height; }

    /// Half the size, rounded up. Colours count by their alpha, so edges do not darken.
    Image Halved() const;

    /// Gives the clear pixels beside visible ones their colour, which linear filtering would otherwise mix
    /// with black.
    void Bleed();

    /// Copies `source` to (left, top) and repeats its edge pixels `margin` times on every side.
    void Paste(const Image& source, int left, int top, int margin);

private:
    using Pixel = std::array<std::uint8_t, 4>;

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    /// The mean of a rectangle that may cut through pixels.
    Pixel Average(double left, double top, double right, double bottom) const;

    int width;
    int height;
    std::vector<Pixel> pixels;
};

} // namespace atlas
