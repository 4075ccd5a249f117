/*
 * Draws a sprite on a flat surface in the world, with a looping motion worked out from the clock.
 * Draw takes the surface for the facing, shifts it by the offset, lets Move alter surface and
 * tint, and passes both to the sprite.
 */
#include "engine/graphics/SpriteRenderer.h"

#include <cmath>
#include <numbers>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Time.h"

namespace brimvale {
namespace {

/// A coin seen from the side still has this much of its width.
constexpr float kCoinEdge = 0.15f;

float Fraction(double value) {
    return static_cast<float>(value - std::floor(value));
}

void Move(const Motion& motion, float phase, Surface& surface, Color& color) {
    const float angle = 2 * kPi * Fraction(Time::Now() * motion.rate + phase);
    // Lowest and widest as a cycle begins, which is where a hop lands.
    const float wave = std::cos(angle);
    const float growth = 1 + motion.pulse * wave;

    // Half the angle runs from 0 to pi, so the hop peaks in mid-cycle and never goes below zero.
    // It comes before yAxis is scaled, so squash does not change its height.
    surface.origin += surface.yAxis * (motion.bob * std::sin(angle / 2));
    surface.xAxis *= growth * (1 + motion.squash * wave);
    surface.yAxis *= growth * (1 - motion.squash * wave);
    if (motion.flip) surface.xAxis *= std::lerp(kCoinEdge, 1.0f, std::abs(std::cos(angle / 2)));
    if (motion.spin != 0) surface = surface.Turned(360 * Fraction(Time::Now() * motion.spin / 360 + phase));
    // With a flicker of 0.4, opacity goes from full down to 0.6 and back.
    color.a *= 1 - motion.flicker * (1 - wave) / 2;
}

} // namespace

float SpriteRenderer::NextPhase() {
    // Steps of the golden ratio spread any number of neighbours evenly.
    static float phase = 0;
    return phase = Fraction(phase + std::numbers::phi);
}

Vec2 SpriteRenderer::DrawnSize() const {
    const float aspect = sprite->size.x / sprite->size.y;
    // A 200 by 100 sprite with size {1, 0} has aspect 2 and is drawn 1 by 0.5.
    return {size.x != 0 ? size.x : size.y * aspect, size.y != 0 ? size.y : size.x / aspect};
}

float SpriteRenderer::Reach() const {
    if (!sprite) return 0;
    // The diagonal covers any pivot inside the sprite. A 3 by 4 sprite with pulse 0.1 and bob 1
    // reaches 5 * 1.1 + 1 = 6.5.
    return glm::length(DrawnSize()) * (1 + motion.pulse) * (1 + motion.squash) + glm::length(offset) +
           motion.bob;
}

void SpriteRenderer::Draw(DrawList& list, const WorldView& view, float opacity) const {
    if (!sprite) return;

    Surface surface = SurfaceFor(facing, view);
    surface.origin = surface.ToScreen(offset);
    Color tint = color.Faded(opacity);
    Move(motion, _phase, surface, tint);

    const Vec2 drawn = DrawnSize();
    // Puts the pivot at the surface's origin: pivot (0.5, 0) and 2 by 4 units give corners (-1, 0)
    // and (1, 4).
    const Rect rect{-sprite->pivot * drawn, (1.0f - sprite->pivot) * drawn};
    const Blend blend = additive ? Blend::Additive : Blend::Normal;
    if (tileLength > 0) {
        sprite->DrawTiled(list, surface, rect, tileLength, 0, tint, blend);
    } else {
        sprite->Draw(list, surface, rect, tint, blend);
    }
}

} // namespace brimvale
