/*
 * Keeps units in a list where each unit remembers its own slot, so removal needs no search.
 */
#include "gameplay/units/UnitManager.h"

#include <algorithm>

#include "gameplay/units/Unit.h"

namespace brimvale {

Unit* UnitManager::FirstOf(ETeam team) {
    const auto found =
        std::ranges::find_if(_unitList, [team](const Unit* unit) { return unit && unit->Team() == team; });
    return found == _unitList.end() ? nullptr : *found;
}

void UnitManager::AddUnit(Unit& unit) {
    // Closing up must come before the slot is taken from the size. With 10 slots, 6 holes trigger
    // it and 5 do not.
    if (_holes > _unitList.size() / 2) Compacted();
    unit._registrySlot = _unitList.size();
    _unitList.push_back(&unit);
}

// A repeated call does nothing, which Unit::Destroyed relies on when a listener throws.
void UnitManager::Remove(const Unit& unit) {
    // The slot may have gone to another unit since this one left.
    if (unit._registrySlot < _unitList.size() && _unitList[unit._registrySlot] == &unit) {
        _unitList[unit._registrySlot] = nullptr;
        ++_holes;
    }
}

std::vector<Unit*>& UnitManager::Compacted() {
    if (_holes == 0) return _unitList;
    std::erase(_unitList, nullptr);
    for (std::size_t slot = 0; slot < _unitList.size(); ++slot) _unitList[slot]->_registrySlot = slot;
    _holes = 0;
    return _unitList;
}

} // namespace brimvale
