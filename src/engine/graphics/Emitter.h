#pragma once

#include <cstdint>

#include "engine/graphics/DrawList.h"

namespace brimvale {

class Sprite;

/// Each particle takes its own value between the two.
struct Range {
    constexpr Range(float value) : min(value), max(value) {}
    constexpr Range(float least, float most) : min(least), max(most) {}

    float min;
    float max;
};

/// Describes one kind of particle, moving in a plane with y up. Lengths are world units, or interface units
/// in the interface; times are seconds and angles degrees.
struct Emitter {
    const Sprite* sprite = nullptr;
    /// The particles of one burst, or how many a loop keeps in flight.
    int count = 1;
    bool loop = false;
    /// A negative one lets a loop begin in full flow.
    float delay = 0;
    Range lifetime = 0.6f;

    /// Particles begin within an ellipse of this width and height around the offset.
    Vec2 area{0};
    Vec2 offset{0};

    Range speed = 0;
    /// Anticlockwise from +x; particles leave within half of the spread to either side.
    float direction = 90;
    float spread = 360;
    /// Speed falls to 1/e in 1/drag seconds.
    float drag = 0;
    /// Downward acceleration; negative rises.
    float gravity = 0;

    /// The width at birth, and the factor that it reaches at the end.
    Range size = 1;
    float endScale = 1;

    Color color = kWhite;
    /// Empty keeps the first colour.
    std::optional<Color> endColor;
    /// The fractions of its life in which a particle appears and vanishes.
    float fadeIn = 0;
    float fadeOut = 0.5f;

    /// Each turns at up to this many degrees a second either way, from a chance angle.
    float spin = 0;
    /// The sprite's x axis follows the direction it left in, as a spark's does.
    bool aligned = false;
    bool additive = false;
    /// In the world: lies on the ground instead of facing the camera.
    bool onGround = false;

    /// Draws the particles as they are `time` after the start, leaving out those born after `stopTime`.
    void Draw(DrawList& list, const Surface& surface, double time, double stopTime, std::uint32_t seed,
              Color tint) const;
};

} // namespace brimvale
