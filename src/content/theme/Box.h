#pragma once

#include "engine/base/Math.h"

namespace brimvale::theme {

/// Where an object goes in its parent, in design units. Unless it stretches, x and y give its centre,
/// measured inward from the named edges and otherwise right and up from the middle.
struct Box {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 position;
    Vec2 size;
};

constexpr Box Pinned(Vec2 anchor, Vec2 position, Vec2 size) {
    return {anchor, anchor, position, size};
}

// clang-format off
constexpr Box Middle(float x, float y, float w, float h)      { return Pinned({0.5f, 0.5f}, {x, y}, {w, h}); }
constexpr Box Top(float x, float y, float w, float h)         { return Pinned({0.5f, 1}, {x, -y}, {w, h}); }
constexpr Box Bottom(float x, float y, float w, float h)      { return Pinned({0.5f, 0}, {x, y}, {w, h}); }
constexpr Box Left(float x, float y, float w, float h)        { return Pinned({0, 0.5f}, {x, y}, {w, h}); }
constexpr Box Right(float x, float y, float w, float h)       { return Pinned({1, 0.5f}, {-x, y}, {w, h}); }
constexpr Box TopLeft(float x, float y, float w, float h)     { return Pinned({0, 1}, {x, -y}, {w, h}); }
constexpr Box TopRight(float x, float y, float w, float h)    { return Pinned({1, 1}, {-x, -y}, {w, h}); }
constexpr Box BottomLeft(float x, float y, float w, float h)  { return Pinned({0, 0}, {x, y}, {w, h}); }
constexpr Box BottomRight(float x, float y, float w, float h) { return Pinned({1, 0}, {-x, y}, {w, h}); }
// clang-format on

/// Centred, or wherever a row, column or list puts it.
constexpr Box Sized(float w, float h) {
    return Middle(0, 0, w, h);
}

/// Stretches over the parent, less these margins.
constexpr Box Fill(float left, float bottom, float right, float top) {
    return {{0, 0}, {1, 1}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -bottom - top}};
}

constexpr Box Fill(float margin = 0) {
    return Fill(margin, margin, margin, margin);
}

/// As high as the parent and as wide as the design, so that a wide window keeps the controls together.
inline constexpr Box kPortraitColumn{{0.5f, 0}, {0.5f, 1}, {0, 0}, {540, 0}};

} // namespace brimvale::theme
