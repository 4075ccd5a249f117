#include "gameplay/units/UnitManager.h"

#include <algorithm>

#include "gameplay/units/Unit.h"

namespace brimvale {

Unit* UnitManager::FirstOf(ETeam team) {
    const auto found = std::ranges::find(_unitList, team, &Unit::Team);
    return found == _unitList.end() ? nullptr : *found;
}

void UnitManager::AddUnit(Unit& unit) {
    _unitList.push_back(&unit);
}

void UnitManager::Remove(const Unit& unit) {
    if (const auto found = std::ranges::find(_unitList, &unit); found != _unitList.end())
        _unitList.erase(found);
}

} // namespace brimvale
