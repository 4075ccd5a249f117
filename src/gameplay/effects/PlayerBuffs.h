#pragma once

#include <memory>

#include "core/events/EventData.h"
#include "engine/base/Log.h"
#include "gameplay/effects/PlayerBuffBase.h"

namespace brimvale {

class EffectAnimationObject;

/// A buff that is one contribution to one stat.
class StatBuff : public PlayerBuffBase {
public:
    void Initialize(Kind kind) final;

protected:
    StatBuff(EConfig duration, EConfig power, EStat stat, EStatOperatorType operation)
        : PlayerBuffBase(duration),
          _powerKey(power),
          _effectStatus(std::make_shared<Status>(stat, operation, 0)) {}

private:
    bool Apply(IPlayer& target) final;
    void Undo(IPlayer& target) final;

    EConfig _powerKey;
    std::shared_ptr<Status> _effectStatus;
};

/// Makes the player faster.
class ThunderEffect final : public StatBuff {
public:
    ThunderEffect()
        : StatBuff(EConfig::ThunderDuration, EConfig::ThunderPower, EStat::Speed,
                   EStatOperatorType::Percentage) {}
};

/// Draws pickups in from further away.
class MagneticEffect final : public StatBuff {
public:
    MagneticEffect()
        : StatBuff(EConfig::MagnaticDuration, EConfig::MagnaticPower, EStat::MagneticRange,
                   EStatOperatorType::Multiplicative) {}
};

/// Makes moving cost no stamina.
class HeartEffect final : public PlayerBuffBase {
public:
    HeartEffect() : PlayerBuffBase(EConfig::HeartStaminaDuration) {}

private:
    bool Apply(IPlayer& target) override;
    void Undo(IPlayer& target) override { target.SetUnLimitedStamina(false); }
};

/// Gives a shield charge. It ends with its time or with the last charge, and takes all charges with it.
class ShieldEffect final : public PlayerBuffBase {
public:
    ShieldEffect() : PlayerBuffBase(EConfig::SheldDuration) {}

private:
    bool Apply(IPlayer& target) override;
    void Undo(IPlayer& target) override { target.SetShield(0); }
    void OnBeginning() override;
    void OnEnding() override;
    void OnClearing() override { Log::Info("ShieldClear"); }
    void OnActivateShield(const EventData<IShieldAble>& event);

    Ref<EffectAnimationObject> _effect; // the latest; earlier ones run out their own time
};

} // namespace brimvale
