#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/graphics/Texture.h"

namespace brimvale {

enum class Blend { Normal, Additive };

/// A flat space as it lies on the screen: its origin and its unit axes, in pixels.
struct Surface {
    Vec2 origin{0};
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    Vec2 ToScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }

    /// The same space, with its contents turned anticlockwise.
    Surface Turned(float degrees) const;
};

/// What one picture consists of: textured quads, back to front, in screen pixels with y up. Neighbours that
/// share texture, blend and clip form a batch.
class DrawList {
public:
    struct Quad {
        /// A parallelogram: bottom left, bottom right, top right, top left of what it shows.
        std::array<Vec2, 4> corners;
        /// In texture pixels, y from the top.
        Rect source;
        Pixel color;
    };

    struct Batch {
        const Texture* texture;
        Blend blend;
        /// In whole pixels.
        std::optional<Rect> clip;
        std::size_t first;
        std::size_t count;
    };

    Color background = Color::Hex(0x000000);

    /// Drops the quads and clips, but keeps the background and the memory.
    void Clear();

    /// Until it is popped, only what lies within this and every earlier clip shows.
    void PushClip(Rect screenRect);
    void PopClip();

    /// Shows the source, in texture pixels with y from the top, in a rectangle of the surface.
    void Add(const Texture& texture, Rect source, const Surface& surface, Rect rect, Color color,
             Blend blend = Blend::Normal);

    const std::vector<Batch>& Batches() const { return _batches; }
    const std::vector<Quad>& Quads() const { return _quads; }
    std::span<const Quad> QuadsOf(const Batch& batch) const { return {&_quads[batch.first], batch.count}; }

private:
    std::vector<Quad> _quads;
    std::vector<Batch> _batches;
    std::vector<Rect> _clips;
};

Pixel ToPixel(Color color);

/// There must be at least one.
Rect BoundsOf(std::span<const Vec2> points);

} // namespace brimvale
