/*
 * Draws particles without storing any: their place, angle, size and colour follow from the time
 * and from repeatable chances. Draw finds a particle's latest birth, and DrawParticle takes its
 * values from Chance one after another. The order of those calls matters, as adding or moving one
 * changes the values that come after it.
 */
#include "engine/graphics/Emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Ease.h"
#include "engine/graphics/Sprite.h"

namespace brimvale {
namespace {

/// One particle's chances. They follow from its identity, so it comes out the same each time it is drawn.
class Chance {
public:
    Chance(std::uint32_t seed, int particle, double cycle) : _state(seed) {
        Stir(static_cast<std::uint64_t>(particle));
        Stir(static_cast<std::uint64_t>(cycle));
    }

    float In(Range range) {
        Stir(0);
        // The top 24 bits divided by 2^24 give a fraction from 0 to just below 1, which a float
        // holds exactly.
        return std::lerp(range.min, range.max, static_cast<float>(_state >> 40) / (1 << 24));
    }

private:
    void Stir(std::uint64_t value) {
        _state = (_state + value + 0x9E3779B97F4A7C15) * 0xBF58476D1CE4E5B9;
        _state = (_state ^ _state >> 29) * 0x94D049BB133111EB;
        _state ^= _state >> 32;
    }

    std::uint64_t _state;
};

Vec2 Heading(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

Vec2 Travelled(const Emitter& emitter, Vec2 velocity, float age) {
    const Vec2 pull(0, -emitter.gravity);
    if (emitter.drag <= 0) return velocity * age + pull * (age * age / 2);
    // The seconds of full speed that the slowed flight is worth, nearing 1/drag: with drag 2, a
    // speed of 4 carries no farther than 2. The expm1 stays accurate when drag times age is tiny.
    const float coasted = -std::expm1(-emitter.drag * age) / emitter.drag;
    return velocity * coasted + pull * ((age - coasted) / emitter.drag);
}

Color ColorAt(const Emitter& emitter, float progress) {
    const Color from = emitter.color;
    const Color to = emitter.endColor.value_or(from);
    float opacity = 1;
    // A fade of 0 is never divided by, since progress is neither below 0 nor above 1. Where both
    // fades overlap, they multiply.
    if (progress < emitter.fadeIn) opacity *= progress / emitter.fadeIn;
    if (1 - progress < emitter.fadeOut) opacity *= (1 - progress) / emitter.fadeOut;
    return {std::lerp(from.r, to.r, progress), std::lerp(from.g, to.g, progress),
            std::lerp(from.b, to.b, progress), std::lerp(from.a, to.a, progress) * opacity};
}

void DrawParticle(const Emitter& emitter, DrawList& list, Surface surface, float age, Chance chance,
                  Color tint) {
    const float lifetime = chance.In(emitter.lifetime);
    if (age >= lifetime) return;
    const float progress = age / lifetime;

    // The square root spreads particles evenly over the ellipse instead of crowding its centre: a
    // chance of 0.25 lands at half the radius, within which a quarter of the area lies. Halved
    // because the area gives full widths.
    const float fromCentre = std::sqrt(chance.In({0, 1})) / 2;
    const Vec2 start = emitter.offset + emitter.area * Heading(chance.In({0, 360})) * fromCentre;
    const float direction = emitter.direction + emitter.spread * chance.In({-0.5f, 0.5f});
    surface.origin =
        surface.ToScreen(start + Travelled(emitter, Heading(direction) * chance.In(emitter.speed), age));

    float angle = emitter.aligned ? direction : 0;
    if (emitter.spin != 0) {
        angle += chance.In({0, 360});
        angle += chance.In({-emitter.spin, emitter.spin}) * age;
    }

    const Sprite& sprite = *emitter.sprite;
    const float width =
        chance.In(emitter.size) * std::lerp(1.0f, emitter.endScale, Eased(Ease::Out, progress));
    // The height follows the width, which keeps the sprite's proportions.
    const Vec2 size = sprite.size * (width / sprite.size.x);
    sprite.Draw(list, surface.Turned(angle), {-sprite.pivot * size, (1.0f - sprite.pivot) * size},
                ColorAt(emitter, progress) * tint, emitter.additive ? Blend::Additive : Blend::Normal);
}

} // namespace

void Emitter::Draw(DrawList& list, const Surface& surface, double time, double stopTime, std::uint32_t seed,
                   Color tint) const {
    if (!sprite || lifetime.max <= 0) return;
    for (int particle = 0; particle < count; ++particle) {
        // In a loop the particles take turns, each being born again once per longest lifetime.
        const double period = lifetime.max;
        // With 4 particles and a longest lifetime of 2, births begin at 0, 0.5, 1 and 1.5. At time
        // 5, particle 1 is in cycle 2, born at 4.5 and aged 0.5.
        const double firstBirth = delay + (loop ? period * particle / count : 0);
        if (time < firstBirth) continue;
        const double cycle = loop ? std::floor((time - firstBirth) / period) : 0;
        const double birth = firstBirth + cycle * period;
        // Its life before this one is over too, as no lifetime exceeds the period. Others may
        // still be in flight, so the loop goes on.
        if (birth > stopTime) continue;
        DrawParticle(*this, list, surface, static_cast<float>(time - birth), Chance(seed, particle, cycle),
                     tint);
    }
}

} // namespace brimvale
