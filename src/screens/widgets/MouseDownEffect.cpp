/*
 * Plays a particle effect and destroys its own object on the first tick that finds the effect
 * stopped or missing.
 */
#include "screens/widgets/MouseDownEffect.h"

#include "engine/base/Log.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/scene/SceneObject.h"

namespace brimvale {

void MouseDownEffect::Created() {
    // A particle assigned beforehand is not started here, so it must already be playing by the
    // first Tick.
    if (particle) return;

    particle = Object().GetInChildren<ParticleEffect>();
    if (particle) {
        particle->Play();
    } else {
        Object().Destroy();
        Log::Warning("파티클 시스템 존재하지 않음");
    }
}

void MouseDownEffect::Tick() {
    if (!particle || !particle->IsPlaying()) Object().Destroy();
}

} // namespace brimvale
