/*
 * Hands the draw to the ParticleEffect on the same object, with the placement's origin and axes,
 * and draws nothing without one.
 */
#include "engine/ui/UiParticles.h"

#include "engine/graphics/ParticleEffect.h"
#include "engine/scene/SceneObject.h"

namespace brimvale {

void UiParticles::Draw(DrawList& list, const Placement& placement, float opacity) const {
    if (const auto* effect = Object().Get<ParticleEffect>()) {
        effect->DrawOn(list, {placement.origin, placement.xAxis, placement.yAxis}, color.Faded(opacity));
    }
}

} // namespace brimvale
