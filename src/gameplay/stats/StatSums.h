#pragma once

#include "gameplay/stats/Status.h"

namespace brimvale {

/// Contributions summed by kind. Those of one kind add up; the kinds multiply.
struct StatSums {
    float additive = 0;
    float multiplicative = 0;
    float percentage = 0;

    void Add(EStatOperatorType kind, float value) {
        switch (kind) {
            case EStatOperatorType::Additive: additive += value; break;
            case EStatOperatorType::Multiplicative: multiplicative += value; break;
            case EStatOperatorType::Percentage: percentage += value; break;
        }
    }

    float AppliedTo(float base) const { return (base + additive) * (1 + multiplicative) * (1 + percentage); }
};

} // namespace brimvale
