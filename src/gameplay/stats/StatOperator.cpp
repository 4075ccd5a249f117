/*
 * Keeps the contributions to one stat and, at every change, works out its value afresh and
 * announces it.
 */
#include "gameplay/stats/StatOperator.h"

#include <algorithm>

namespace brimvale {

void StatOperator::AddStatus(std::shared_ptr<const Status> status) {
    _statuses.push_back(std::move(status));
    Update();
}

void StatOperator::RemoveStatus(const Status& status) {
    const auto found = std::ranges::find(_statuses, &status, [](const auto& each) { return each.get(); });
    if (found != _statuses.end()) _statuses.erase(found);
    Update();
}

void StatOperator::Update() {
    _sums = {};
    for (const auto& status : _statuses) _sums.Add(status->OperatorType(), status->Value());
    // Additive 10, multiplicative 0.5 and percentage 0.2 give 10 * 1.5 * 1.2 = 18; a negative
    // result becomes 0.
    _finalValue = std::max(0.0f, _sums.AppliedTo(0));
    onUpdateStatOperator.Raise(*this);
}

} // namespace brimvale
