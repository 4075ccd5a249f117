/*
 * Stores the flag before announcing the effect, so that a listener to OnUpdateEffect reads the new
 * state.
 */
#include "gameplay/effects/EffectBase.h"

#include "core/events/ObjectiveEvent.h"

namespace brimvale {

void EffectBase::SetActive(bool active) {
    _isActive = active;
    ObjectiveEvent<IEffectBase>::OnEvent(EObjectEvent::OnUpdateEffect, {this});
}

} // namespace brimvale
