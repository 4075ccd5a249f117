#pragma once

#include <memory>
#include <vector>

#include "core/ISystemComponent.h"
#include "gameplay/effects/EffectBase.h"

namespace brimvale {

class ITargetAble;

/// Owns the one effect of each kind. What takes a kind gives that effect, or does nothing and gives null if
/// there is none.
class EffecManager final : public ISystemComponent {
public:
    void Initialize() override;
    void Dispose() override;

    /// Called only while a stage clock runs, so an effect that is left over goes on in the next run.
    void Update(float delta);

    IEffectBase* ActivateItem(EEffectFunction key);

    /// For a pickup: the target is whoever picked it up.
    IEffectBase* ActivateItem(EEffectFunction key, ITargetAble& target);
    IEffectBase* ActivateArtifact(EEffectFunction key, IPlayer& player, const ILevelGrowthAble& info);
    IEffectBase* ActiavteProduct(EEffectFunction key) { return ActivateItem(key); }
    IEffectBase* Disable(EEffectFunction key);

    EffectBase* Find(EEffectFunction key) const;
    IEffectEnhancedEnable* GetEnhancedEnable(EEffectFunction key) const;

    /// In the order of the kinds.
    const std::vector<std::unique_ptr<EffectBase>>& Effect() const { return _effect; }

private:
    std::vector<std::unique_ptr<EffectBase>> _effect;
};

} // namespace brimvale
