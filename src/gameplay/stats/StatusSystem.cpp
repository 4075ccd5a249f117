/*
 * Hands each contribution to the operator of its stat, which is made for the first one and kept
 * even after the last is removed.
 */
#include "gameplay/stats/StatusSystem.h"

#include "engine/base/Log.h"

namespace brimvale {

std::map<EStat, const StatOperator*> StatusSystem::Dictionary() const {
    std::map<EStat, const StatOperator*> held;
    for (const EStat stat : kEnumMembers<EStat>) {
        if (const StatOperator* found = Item(stat)) held.emplace(stat, found);
    }
    return held;
}

void StatusSystem::AddStatus(std::shared_ptr<const Status> status) {
    auto& slot = _operators[static_cast<std::size_t>(status->Type())];
    if (!slot) slot.emplace();
    slot->AddStatus(std::move(status));
}

void StatusSystem::RemoveStatus(const Status& status) {
    if (StatOperator* found = Item(status.Type())) {
        found->RemoveStatus(status);
    } else {
        Log::Error("해당하는 타입 존재하지 않음");
    }
}

void StatusSystem::AddBase(EStat stat, float value) {
    // The new status is not handed back, so the caller has nothing to pass to RemoveStatus later.
    AddStatus(std::make_shared<Status>(stat, EStatOperatorType::Additive, value));
}

} // namespace brimvale
