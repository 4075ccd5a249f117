/*
 * Plays emitters by the clock: Play notes the start, Stop lowers the stop time, and drawing hands
 * each emitter the elapsed time instead of stepping particles. Elapsed reads `_run` unchecked, so
 * its callers first make sure that there is a run.
 */
#include "engine/graphics/ParticleEffect.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiParticles.h"

namespace brimvale {
namespace {

/// Each emitter of each run gets a seed of its own.
constexpr std::uint32_t kSeedsPerRun = 64;

} // namespace

void ParticleEffect::Play() {
    static std::uint32_t runs = 0;
    // Both clocks are noted, so that Elapsed still fits if `timeBase` changes during a run.
    _run = Run{Time::Now(), Time::RealNow(), std::numeric_limits<double>::infinity(), ++runs * kSeedsPerRun};
}

void ParticleEffect::Stop() {
    // The earlier time wins, so a second call does not let more particles be born.
    if (_run) _run->stopTime = std::min(_run->stopTime, Elapsed());
}

bool ParticleEffect::IsPlaying() const {
    return _run && std::ranges::any_of(emitters, [this](const Emitter& emitter) {
               // An emitter stopped within its delay has no particles. Without looping, a delay of
               // 1 and a longest lifetime of 2 end at 3; a loop has no end until Stop makes
               // `stopTime` finite.
               if (_run->stopTime < emitter.delay) return false;
               const double lastBirth = emitter.loop ? _run->stopTime : emitter.delay;
               return Elapsed() < lastBirth + emitter.lifetime.max;
           });
}

void ParticleEffect::Draw(DrawList& list, const WorldView& view, float opacity) const {
    if (!IsPlaying() || Object().Get<UiParticles>()) return;
    DrawEmitters(list, SurfaceFor(Facing::Camera, view), SurfaceFor(Facing::Ground, view),
                 kWhite.Faded(opacity));
}

void ParticleEffect::DrawOn(DrawList& list, const Surface& surface, Color tint) const {
    if (IsPlaying()) DrawEmitters(list, surface, surface, tint);
}

void ParticleEffect::DrawEmitters(DrawList& list, const Surface& upright, const Surface& ground,
                                  Color tint) const {
    std::uint32_t seed = _run->seed;
    for (const Emitter& emitter : emitters) {
        emitter.Draw(list, emitter.onGround ? ground : upright, Elapsed(), _run->stopTime, seed++, tint);
    }
}

bool ParticleEffect::IsAdditive() const {
    return std::ranges::all_of(emitters, &Emitter::additive);
}

void ParticleEffect::Enabled() {
    if (playOnCreate) Play();
}

double ParticleEffect::Elapsed() const {
    return NowOn(timeBase) - (timeBase == TimeBase::Game ? _run->gameStart : _run->realStart);
}

} // namespace brimvale
