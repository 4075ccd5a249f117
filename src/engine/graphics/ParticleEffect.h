#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/Emitter.h"
#include "engine/graphics/WorldDrawable.h"
#include "engine/scene/Time.h"

namespace brimvale {

/// Particles that move with their object. Where they are follows from the clock alone, so they cost nothing
/// until drawn. They show in the world, or in the interface if the object also has a UiParticles.
///
///     object.Add<ParticleEffect>().emitters = {{.sprite = spark, .count = 12, .speed = {2, 4}, .size =
///     0.3f}};
class ParticleEffect : public Copyable<ParticleEffect, WorldDrawable> {
public:
    std::vector<Emitter> emitters;
    TimeBase timeBase = TimeBase::Game;
    /// Plays when its object first becomes active, and anew each time it is shown again.
    bool playOnCreate = true;

    /// Begins anew.
    void Play();
    /// No more particles are born; those in flight finish.
    void Stop();
    /// Until the last particle is gone.
    bool IsPlaying() const;

    void Draw(DrawList& list, const WorldView& view, float opacity) const override;
    void DrawOn(DrawList& list, const Surface& surface, Color tint) const;
    bool IsAdditive() const override;

private:
    struct Run {
        double gameStart;
        double realStart;
        double stopTime;
        std::uint32_t seed;
    };

    void Enabled() override;
    double Elapsed() const;
    void DrawEmitters(DrawList& list, const Surface& upright, const Surface& ground, Color tint) const;

    std::optional<Run> _run;
};

} // namespace brimvale
