#pragma once

#include <memory>
#include <vector>

#include "engine/base/Signal.h"
#include "gameplay/stats/StatSums.h"

namespace brimvale {

/// One stat of one character: its contributions and the value that they come to.
class StatOperator {
public:
    /// Raised after every recomputation.
    Signal<const StatOperator&> onUpdateStatOperator;

    /// A status that is added twice counts twice, and needs removing twice.
    void AddStatus(std::shared_ptr<const Status> status);
    void RemoveStatus(const Status& status);
    void Update();

    float PureValue() const { return _sums.additive; }
    float MultiValue() const { return _sums.multiplicative; }
    float PercentageValue() const { return _sums.percentage; }

    /// Never negative.
    float FinalValue() const { return _finalValue; }

private:
    std::vector<std::shared_ptr<const Status>> _statuses;
    StatSums _sums;
    float _finalValue = 0;
};

} // namespace brimvale
