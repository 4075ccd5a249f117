#pragma once

#include "engine/graphics/WorldDrawable.h"

namespace brimvale {

class Sprite;

/// Looping movement that is only for show. It is worked out from the game clock when drawn, so a crowd that
/// moves this way costs nothing per frame.
struct Motion {
    /// Cycles a second, for all but spin.
    float rate = 1;
    /// The height of a hop, in world units.
    float bob = 0;
    /// The fraction by which it gets wider and lower, then narrower and taller.
    float squash = 0;
    /// The fraction by which it grows and shrinks.
    float pulse = 0;
    /// The fraction of its opacity that comes and goes.
    float flicker = 0;
    /// Degrees a second, anticlockwise.
    float spin = 0;
    /// Turns about its upright axis like a coin.
    bool flip = false;
};

/// Shows a sprite in the world, with the sprite's pivot at the object's position.
class SpriteRenderer : public Copyable<SpriteRenderer, WorldDrawable> {
public:
    /// Null draws nothing.
    const Sprite* sprite = nullptr;
    /// In world units. A side of zero follows from the other and the sprite's shape.
    Vec2 size{1, 0};
    /// Moves the sprite within its plane, in world units.
    Vec2 offset{0};
    Color color = kWhite;
    bool additive = false;
    Facing facing = Facing::Camera;
    /// If positive, the sprite repeats along x at this length instead of stretching.
    float tileLength = 0;
    Motion motion;

    void Draw(DrawList& list, const WorldView& view, float opacity) const override;
    float Reach() const override;
    bool IsAdditive() const override { return additive; }

private:
    static float NextPhase();
    Vec2 DrawnSize() const;

    /// In cycles; keeps a crowd from moving in step.
    float _phase = NextPhase();
};

} // namespace brimvale
