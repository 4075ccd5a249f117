/*
 * Describes artifacts that differ only in the stat they touch and the operator they use. The
 * shared base builds the contribution when activated and withdraws it when disabled, so a new
 * bonus needs no more than a constructor.
 */
#pragma once

#include <memory>

#include "gameplay/effects/ArtifactBase.h"

namespace brimvale {

class StatOperator;

/// Contributes the artifact's value to one of the player's stats.
class StatBonusEffect : public ArtifactBase {
public:
    void Active() final;
    void Disable() final;

protected:
    StatBonusEffect(EStat stat, EStatOperatorType operation) : _stat(stat), _operation(operation) {}

private:
    /// Null without a player who has the stat.
    StatOperator* PlayerStat() const;

    EStat _stat;
    EStatOperatorType _operation;
    // Null until the first Active. Kept afterwards because Disable must name the exact
    // contribution to remove.
    std::shared_ptr<const Status> _effectStatus;
};

// Uses the additive operator, where the timed MagneticEffect uses the multiplicative one on the
// same stat.
class MagneticRageUpEffect final : public StatBonusEffect {
public:
    MagneticRageUpEffect() : StatBonusEffect(EStat::MagneticRange, EStatOperatorType::Additive) {}
};

// Multiplicative, while ThunderEffect acts on speed as a percentage.
class SpeedUpEffect final : public StatBonusEffect {
public:
    SpeedUpEffect() : StatBonusEffect(EStat::Speed, EStatOperatorType::Multiplicative) {}
};

class StaminaMaxUpEffect final : public StatBonusEffect {
public:
    StaminaMaxUpEffect() : StatBonusEffect(EStat::Stamina, EStatOperatorType::Multiplicative) {}
};

class StaminaRegenUpEffect final : public StatBonusEffect {
public:
    StaminaRegenUpEffect() : StatBonusEffect(EStat::StaminaRegen, EStatOperatorType::Additive) {}
};

} // namespace brimvale
