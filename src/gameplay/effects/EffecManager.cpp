/*
 * Keeps the effects in a vector indexed by kind, so that Find is a bounds check and a lookup. An
 * activation finds the effect, hands it a target or an artifact's data if it has the interface for
 * that, and then calls Active. Initialize has to come first, since the vector is empty until then
 * and Find gives null.
 */
#include "gameplay/effects/EffecManager.h"

#include "core/sound/SoundManager.h"
#include "gameplay/effects/BombEffect.h"
#include "gameplay/effects/ClockEffect.h"
#include "gameplay/effects/EnhancerEffects.h"
#include "gameplay/effects/GoldEffects.h"
#include "gameplay/effects/PlayerBuffs.h"
#include "gameplay/effects/SpawnBonusEffects.h"
#include "gameplay/effects/StatBonusEffects.h"

namespace brimvale {

namespace {

/// Takes the classes in the order of their kinds.
template <class... Effects>
std::vector<std::unique_ptr<EffectBase>> OneOfEach() {
    // The index is the kind, so a class too few or too many must stop the build. The order is not
    // checked: a new class has to stand where its kind does.
    static_assert(sizeof...(Effects) == kEnumCount<EEffectFunction>);
    // An initializer list would have to copy the unique pointers, so a comma fold pushes them one
    // at a time, from left to right.
    std::vector<std::unique_ptr<EffectBase>> effects;
    (effects.push_back(std::make_unique<Effects>()), ...);
    return effects;
}

} // namespace

void EffecManager::Initialize() {
    _effect = OneOfEach<ClockEffect, ThunderEffect, ShieldEffect, MagneticEffect, HeartEffect, BombEffect,
                        GoldRegenEffect, MagneticRageUpEffect, FinishBonusEffect, StaminaMaxUpEffect,
                        GoldSpawnBonusEffect, ItemSpawnBonusEffect, SpeedUpEffect, StaminaRegenUpEffect,
                        ShieldEnhancerEffect, HeartEnhancerEffect, MagneticEnhancerEffect,
                        SpeedItemEnhancerEffect>();

    // Only now that all exist, since an enhancer looks up the effect that it lengthens.
    for (const EEffectFunction kind : kEnumMembers<EEffectFunction>) Find(kind)->Initialize(kind);
    _isInitialized = true;
}

void EffecManager::Dispose() {
    for (const auto& effect : _effect) effect->Dispose();
}

void EffecManager::Update(float delta) {
    for (const auto& effect : _effect) effect->UpdateEffect(delta);
}

EffectBase* EffecManager::Find(EEffectFunction key) const {
    const auto index = static_cast<std::size_t>(key);
    // A negative kind becomes a huge index in the cast and so gives null as well.
    return index < _effect.size() ? _effect[index].get() : nullptr;
}

IEffectEnhancedEnable* EffecManager::GetEnhancedEnable(EEffectFunction key) const {
    // Casting null gives null, so a kind without an effect and an effect that cannot be lengthened
    // look the same to the caller.
    return dynamic_cast<IEffectEnhancedEnable*>(Find(key));
}

IEffectBase* EffecManager::ActivateItem(EEffectFunction key) {
    EffectBase* effect = Find(key);
    if (effect) effect->Active();
    return effect;
}

IEffectBase* EffecManager::ActivateItem(EEffectFunction key, ITargetAble& target) {
    // The target must be set before Active, which reads it in BombEffect. An effect that takes no
    // target is still activated.
    if (auto* tracer = dynamic_cast<ITargetTracer*>(Find(key))) tracer->SetTarget(target);
    IEffectBase* effect = ActivateItem(key);
    if (effect) SoundManager::ActiveSound("Item_Purchase_5");
    return effect;
}

IEffectBase* EffecManager::ActivateArtifact(EEffectFunction key, IPlayer& player,
                                            const ILevelGrowthAble& info) {
    if (auto* user = dynamic_cast<IArtifactUser*>(Find(key))) {
        user->SetPlayer(player);
        user->SetArtifactInfo(info);
    }
    return ActivateItem(key);
}

IEffectBase* EffecManager::Disable(EEffectFunction key) {
    EffectBase* effect = Find(key);
    if (effect) effect->Disable();
    return effect;
}

} // namespace brimvale
