/*
 * Draws a sprite as one quad, as nine, or as a row of tiles. Each way picks a level by its size in
 * pixels, which PixelsOf gets from the lengths of the surface's axes. Slices and tiles are then
 * cut from that level by PieceOf in fractions, which fit a level of any size.
 */
#include "engine/graphics/Sprite.h"

#include <algorithm>
#include <cmath>

namespace brimvale {
namespace {

/// Guards against a tile that is tiny beside its rectangle.
constexpr float kMostTiles = 4096;

Vec2 PixelsOf(const Surface& surface, Vec2 size) {
    return size * Vec2(glm::length(surface.xAxis), glm::length(surface.yAxis));
}

/// The piece of a level between two fractions of it, counted from the bottom left.
Rect PieceOf(const Rect& level, Vec2 from, Vec2 to) {
    // Fractions count up but level positions count down: the bottom quarter, 0 to 0.25, lies from
    // 0.75 to 1 of the level's height.
    return {level.min + level.Size() * Vec2(from.x, 1 - to.y),
            level.min + level.Size() * Vec2(to.x, 1 - from.y)};
}

} // namespace

const Rect& Sprite::LevelFor(Vec2 pixels) const {
    // Rounding must not cost a sprite drawn at exactly a level's size that level.
    const Vec2 needed = pixels - 0.5f;
    // Searches from the smallest level. With square levels of 64, 32 and 16, a need of 20 picks
    // 32, and 100 falls back to 64. There must be at least one level.
    const auto found = std::find_if(levels.rbegin(), levels.rend(), [needed](const Rect& level) {
        return level.Size().x >= needed.x && level.Size().y >= needed.y;
    });
    return found == levels.rend() ? levels.front() : *found;
}

void Sprite::Draw(DrawList& list, const Surface& surface, Rect rect, Color color, Blend blend) const {
    list.Add(*_page, LevelFor(PixelsOf(surface, rect.Size())), surface, rect, color, blend);
}

void Sprite::DrawSliced(DrawList& list, const Surface& surface, Rect rect, Color color, Blend blend) const {
    if (rect.IsEmpty()) return;

    // One factor for both directions keeps the corners round.
    const Vec2 near(border[0], border[1]);
    const Vec2 far(border[2], border[3]);
    float shrink = 1;
    for (const int axis : {0, 1}) {
        const float both = near[axis] + far[axis];
        // Insets of 10 and 10 in a width of 15 give 0.75, so each becomes 7.5.
        if (both > rect.Size()[axis]) shrink = std::min(shrink, rect.Size()[axis] / both);
    }

    // The corners set the level, as they keep their scale however far the middle is stretched.
    const Rect& level = LevelFor(PixelsOf(surface, size * shrink));
    const std::array cuts{Vec2(0), near / size, 1.0f - far / size, Vec2(1)};
    std::array edges{rect.min, rect.min + near * shrink, rect.max - far * shrink, rect.max};
    // When the insets fill the rectangle, rounding could put the far edge before the near one and
    // turn the middle inside out.
    edges[2] = {std::max(edges[1].x, edges[2].x), std::max(edges[1].y, edges[2].y)};

    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            list.Add(*_page, PieceOf(level, {cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}), surface,
                     {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}}, color, blend);
        }
    }
}

void Sprite::DrawTiled(DrawList& list, const Surface& surface, Rect rect, float tileLength, float anchor,
                       Color color, Blend blend) const {
    // Negated so that a tile length of zero or NaN also ends here.
    if (rect.IsEmpty() || !(rect.Size().x < tileLength * kMostTiles)) return;

    const Rect& level = LevelFor(PixelsOf(surface, {tileLength, rect.Size().y}));
    // The last tile start at or before the left side. With anchor 1, length 4 and a rectangle from
    // -2 to 6, it is -3, and three tiles follow.
    const float first = anchor + std::floor((rect.min.x - anchor) / tileLength) * tileLength;
    const int count = static_cast<int>(std::ceil((rect.max.x - first) / tileLength));
    // Computed from the index, not summed up, so that neighbours share exactly the same edge.
    const auto startOf = [=](int tile) { return first + static_cast<float>(tile) * tileLength; };

    for (int tile = 0; tile < count; ++tile) {
        const float start = startOf(tile);
        const float left = std::max(start, rect.min.x);
        const float right = std::min(startOf(tile + 1), rect.max.x);
        list.Add(*_page, PieceOf(level, {(left - start) / tileLength, 0}, {(right - start) / tileLength, 1}),
                 surface, {{left, rect.min.y}, {right, rect.max.y}}, color, blend);
    }
}

} // namespace brimvale
