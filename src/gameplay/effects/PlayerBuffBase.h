#pragma once

#include <vector>

#include "gameplay/effects/TimedEffect.h"
#include "gameplay/stats/StatSums.h"
#include "gameplay/units/UnitInterfaces.h"
#include "tables/EConfig.h"

namespace brimvale {

/// A timed effect on the player, which enhancers can lengthen. The player loses the buff by dying, but the
/// effect runs out its time.
class PlayerBuffBase : public TimedEffect, public IEffectEnhancedEnable {
public:
    void Initialize(Kind kind) override;
    void Active() override;
    void Disable() override;

    float AddValue() const final { return _enhancement.additive; }
    float MultipleValue() const final { return _enhancement.multiplicative; }
    float PercentageValue() const final { return _enhancement.percentage; }
    const std::vector<Ref<const IEffectEnhancer>>& EffectEnhancers() const final { return _enhancers; }
    void ApplyEnhancement(const IEffectEnhancer& enhancer) final;
    void DisposeEnhancement(const IEffectEnhancer& enhancer) final;

    /// The configured duration with the present enhancers applied, in seconds.
    float GetFianlValue();

protected:
    explicit PlayerBuffBase(EConfig duration) : _durationKey(duration) {}

    /// False if the target cannot take the buff.
    virtual bool Apply(IPlayer& target) = 0;
    virtual void Undo(IPlayer& target) = 0;

    /// The steps that come just before the player gets the buff, and just before it is taken away.
    virtual void OnBeginning() { LogBeginning(); }
    virtual void OnEnding() { LogEnding(); }

    /// Comes before each target loses the buff because the effect ended.
    virtual void OnClearing() {}

    virtual void AddBuffCallback(IPlayer& target);
    virtual void DisposeBuffCallback(IPlayer& target);
    virtual void OnTargetDead(IPlayer& target) { DisposeTargetEffect(target); }

private:
    void AddEffectTarget(IPlayer& target);
    void DisposeTargetEffect(IPlayer& target);
    void DisposeAllEffect();
    void OnDeath(IDeadAble& target);
    void OnDestruction(Unit& target);

    EConfig _durationKey;
    float _pure = 0;
    StatSums _enhancement;
    std::vector<Ref<const IEffectEnhancer>> _enhancers;
    std::vector<Ref<IPlayer>> _effectCharacter; // once for each activation that is on it
};

} // namespace brimvale
