/*
 * Looks up the item effect to lengthen, once, so that effect must already exist when Initialize
 * runs.
 */
#include "gameplay/effects/EnhancerEffects.h"

#include "core/GameManager.h"
#include "gameplay/effects/EffecManager.h"

namespace brimvale {

void EffectEnhancerBase::Initialize(Kind kind) {
    ArtifactBase::Initialize(kind);
    _effect = GameManager::Instance().EffectManager().GetEnhancedEnable(_enhanced);
}

} // namespace brimvale
