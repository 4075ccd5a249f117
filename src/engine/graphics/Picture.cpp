/*
 * Rasterises a draw list in software: the constructor fills the background, then paints quads in
 * list order, so later ones lie over earlier ones. Paint takes the rows a quad covers, gets each
 * row's span from Crossings, maps pixel centres back into the texture and mixes in the filtered
 * colour. Drawing has y up, while pixels are stored from the top row down; IndexOf converts
 * between them.
 */
#include "engine/graphics/Picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/matrix.hpp>
#include <limits>
#include <stdexcept>

#include "engine/graphics/SdlSurface.h"

namespace brimvale {
namespace {

Vec4 ChannelsOf(Pixel pixel) {
    return Vec4(pixel.r, pixel.g, pixel.b, pixel.a) * (1.0f / 255);
}

/// Bilinear, with the edges repeated.
class Sampler {
public:
    explicit Sampler(const Texture& texture)
        : _pixels(texture.Pixels()), _width(texture.Width()), _height(texture.Height()) {}

    Vec4 At(Vec2 position) const {
        // Texel centres lie at halves: position 2.5 is texel 2 alone, and 3 is an even blend of 2
        // and 3. The lower clamp also keeps the casts below from rounding a negative place towards
        // zero.
        const Vec2 place = glm::clamp(position - 0.5f, Vec2(0), Vec2(_width - 1, _height - 1));
        const int x = static_cast<int>(place.x);
        const int y = static_cast<int>(place.y);
        const Vec2 blend = place - Vec2(x, y);
        return glm::mix(glm::mix(Texel(x, y), Texel(x + 1, y), blend.x),
                        glm::mix(Texel(x, y + 1), Texel(x + 1, y + 1), blend.x), blend.y);
    }

private:
    Vec4 Texel(int x, int y) const {
        // At the far edges the sampler asks for one texel beyond the last, which this limit turns
        // into the last.
        return ChannelsOf(_pixels[std::min(y, _height - 1) * _width + std::min(x, _width - 1)]);
    }

    std::span<const Pixel> _pixels;
    int _width;
    int _height;
};

/// Where a row enters and leaves a quad. An edge gives the same answer in both quads that share it, so that
/// no pixel between them is missed or painted twice.
std::pair<float, float> Crossings(const std::array<Vec2, 4>& corners, float y) {
    // If no edge is crossed, left stays beyond right and the caller's loop over the row does not
    // run.
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Vec2 low = corners[i];
        Vec2 high = corners[(i + 1) % corners.size()];
        // With its ends ordered by y, a shared edge is computed from the same numbers whichever
        // way each quad runs along it.
        if (low.y > high.y) std::swap(low, high);
        // The lower end counts and the upper does not, so two edges meeting at a row do not both
        // claim it. This also skips level edges, which would divide by zero.
        if (y < low.y || y >= high.y) continue;
        const float x = low.x + (high.x - low.x) * (y - low.y) / (high.y - low.y);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return {left, right};
}

/// The first pixel whose centre is at or beyond the edge.
int PixelFrom(float edge, float least, float most) {
    // An edge at 2.5 gives pixel 2, and one at 2.6 gives pixel 3. The clamp must come before the
    // cast, since the starting values of Crossings do not fit an int.
    return static_cast<int>(std::ceil(std::clamp(edge, least, most) - 0.5f));
}

void Mix(Pixel& target, Vec4 color, Blend blend) {
    const float kept = blend == Blend::Additive ? 1 : 1 - color.a;
    // The colour is weighted by its alpha here, so it must not be premultiplied. The limit keeps
    // additive sums within a byte, and the added half rounds to the nearest value. The target's
    // alpha stays as it was.
    const Vec4 mixed = glm::min(ChannelsOf(target) * kept + color * color.a, 1.0f) * 255.0f + 0.5f;
    target.r = static_cast<std::uint8_t>(mixed.r);
    target.g = static_cast<std::uint8_t>(mixed.g);
    target.b = static_cast<std::uint8_t>(mixed.b);
}

} // namespace

Picture::Picture(const DrawList& list, Vec2 size)
    : _width(static_cast<int>(size.x)),
      _height(static_cast<int>(size.y)),
      _pixels(static_cast<std::size_t>(_width) * _height,
              ToPixel({list.background.r, list.background.g, list.background.b, 1})) {
    for (const DrawList::Batch& batch : list.Batches()) {
        for (const DrawList::Quad& quad : list.QuadsOf(batch)) Paint(quad, batch);
    }
}

void Picture::Paint(const DrawList::Quad& quad, const DrawList::Batch& batch) {
    const Rect all{Vec2(0), Vec2(_width, _height)};
    const Rect area = all.Intersection(batch.clip.value_or(all)).Intersection(BoundsOf(quad.corners));
    const Vec2 topLeft = quad.corners[3];
    // Corner 3 is the top left, 2 the top right and 0 the bottom left. The inverse of these two
    // sides turns an offset from the top left into fractions of the source; a quad squashed to a
    // line has no inverse and is skipped.
    const glm::mat2 sides(quad.corners[2] - topLeft, quad.corners[0] - topLeft);
    if (area.IsEmpty() || std::abs(glm::determinant(sides)) < 1e-6f) return;

    const glm::mat2 toFraction = glm::inverse(sides);
    const Sampler sampler(*batch.texture);
    const Vec4 tint = ChannelsOf(quad.color);

    const int top = PixelFrom(area.max.y, area.min.y, area.max.y);
    for (int y = PixelFrom(area.min.y, area.min.y, area.max.y); y < top; ++y) {
        const auto [left, right] = Crossings(quad.corners, static_cast<float>(y) + 0.5f);
        const int end = PixelFrom(right, area.min.x, area.max.x);
        for (int x = PixelFrom(left, area.min.x, area.max.x); x < end; ++x) {
            const Vec2 fraction = toFraction * (Vec2(x, y) + 0.5f - topLeft);
            const Vec4 color = sampler.At(quad.source.min + fraction * quad.source.Size()) * tint;
            Mix(_pixels[IndexOf(x, y)], color, batch.blend);
        }
    }
}

void Picture::Save(const std::filesystem::path& png) const {
    // SDL only reads the pixels, but has no surface type for that.
    const SdlSurface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(_pixels.data()), _width, _height, 32,
                                           _width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // The surface borrows the pixels, so freeing it leaves them alone. Both SDL and SDL_image
    // leave their reason in SDL_GetError.
    if (!surface || IMG_SavePNG(surface.get(), png.c_str()) != 0) {
        throw std::runtime_error("cannot write " + png.string() + ": " + SDL_GetError());
    }
}

} // namespace brimvale
