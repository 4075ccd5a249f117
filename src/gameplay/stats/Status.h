#pragma once

#include "engine/base/Enum.h"

namespace brimvale {

BRIMVALE_ENUM(EStat, None, Speed, MagneticRange, Stamina, StaminaRegen)

BRIMVALE_ENUM(EStatOperatorType, Additive, Multiplicative, Percentage)

/// One contribution to a stat, told from an equal one by its address. Either its giver or the character may
/// be the first to go, so they share it.
class Status {
public:
    Status(EStat type, EStatOperatorType operatorType, float value)
        : _type(type), _operatorType(operatorType), _value(value) {}

    EStat Type() const { return _type; }
    EStatOperatorType OperatorType() const { return _operatorType; }
    float Value() const { return _value; }

    /// Counts from the next time that something is added to or removed from the stat.
    void SetValue(float value) { _value = value; }

private:
    EStat _type;
    EStatOperatorType _operatorType;
    float _value;
};

} // namespace brimvale
