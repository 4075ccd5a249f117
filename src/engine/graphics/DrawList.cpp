/*
 * Collects quads in drawing order, converting surface rectangles to screen corners and leaving out
 * what cannot show. The clips are a stack whose top is already the intersection of those below, so
 * Add looks at that one alone. A quad joins the last batch unless texture, blend or clip differs;
 * earlier batches are not searched, which preserves the order.
 */
#include "engine/graphics/DrawList.h"

#include <cmath>
#include <glm/common.hpp>

namespace brimvale {

Surface Surface::Turned(float degrees) const {
    const float cosine = std::cos(Radians(degrees));
    const float sine = std::sin(Radians(degrees));
    // At 90 degrees the x axis becomes the old y axis, and the y axis the old x axis reversed.
    return {origin, xAxis * cosine + yAxis * sine, yAxis * cosine - xAxis * sine};
}

Pixel ToPixel(Color color) {
    const auto byte = [](float channel) {
        // NaN fails both comparisons and becomes 0.
        return static_cast<std::uint8_t>(channel >= 1 ? 255 : channel > 0 ? std::lround(channel * 255) : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void DrawList::Clear() {
    _quads.clear();
    _batches.clear();
    _clips.clear();
}

void DrawList::PushClip(Rect screenRect) {
    const Rect clip{glm::round(screenRect.min), glm::round(screenRect.max)};
    _clips.push_back(_clips.empty() ? clip : clip.Intersection(_clips.back()));
}

void DrawList::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
}

void DrawList::Add(const Texture& texture, Rect source, const Surface& surface, Rect rect, Color color,
                   Blend blend) {
    const Pixel tint = ToPixel(color);
    if (tint.a == 0 || rect.IsEmpty()) return;

    const std::array corners{surface.ToScreen(rect.min), surface.ToScreen({rect.max.x, rect.min.y}),
                             surface.ToScreen(rect.max), surface.ToScreen({rect.min.x, rect.max.y})};
    const Vec2 sum = corners[0] + corners[2];
    // A NaN or infinity in either corner survives the additions, so one test finds it.
    if (!std::isfinite(sum.x + sum.y)) return;

    const std::optional<Rect> clip = _clips.empty() ? std::nullopt : std::optional(_clips.back());
    if (clip && clip->Intersection(BoundsOf(corners)).IsEmpty()) return;

    const Batch* last = _batches.empty() ? nullptr : &_batches.back();
    if (!last || last->texture != &texture || last->blend != blend || last->clip != clip) {
        // An index rather than a pointer, since _quads may move its memory as it grows.
        _batches.push_back({&texture, blend, clip, _quads.size(), 0});
    }
    _quads.push_back({corners, source, tint});
    ++_batches.back().count;
}

Rect BoundsOf(std::span<const Vec2> points) {
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

} // namespace brimvale
