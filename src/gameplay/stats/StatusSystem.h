#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "gameplay/stats/StatOperator.h"

namespace brimvale {

/// A character's stats. It has exactly those that have ever received a contribution.
class StatusSystem {
public:
    /// Null for a stat that the character does not have.
    const StatOperator* Item(EStat stat) const {
        const auto& slot = _operators[static_cast<std::size_t>(stat)];
        return slot ? &*slot : nullptr;
    }
    StatOperator* Item(EStat stat) { return const_cast<StatOperator*>(std::as_const(*this).Item(stat)); }

    /// The stat's final value, or 0 if the character does not have it.
    float ValueOf(EStat stat) const {
        const StatOperator* found = Item(stat);
        return found ? found->FinalValue() : 0;
    }

    std::map<EStat, const StatOperator*> Dictionary() const;

    void AddStatus(std::shared_ptr<const Status> status);
    void RemoveStatus(const Status& status);

    /// Adds an additive contribution that stays for good.
    void AddBase(EStat stat, float value);

private:
    std::array<std::optional<StatOperator>, kEnumCount<EStat>> _operators;
};

} // namespace brimvale
