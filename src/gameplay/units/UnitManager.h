#pragma once

#include <vector>

#include "gameplay/units/UnitInterfaces.h"

namespace brimvale {

/// The live units, oldest first. A unit enters at its creation and leaves at its destruction.
class UnitManager {
public:
    static const std::vector<Unit*>& UnitList() { return _unitList; }
    static std::vector<Unit*>& GetUnits() { return _unitList; }
    static Unit* FirstOf(ETeam team);

    static void AddUnit(Unit& unit);
    static void Remove(const Unit& unit);

private:
    inline static std::vector<Unit*> _unitList;
};

} // namespace brimvale
