#pragma once

#include <cstddef>
#include <vector>

#include "gameplay/units/UnitInterfaces.h"

namespace brimvale {

/// The live units, oldest first. A unit enters at its creation and leaves at its destruction.
class UnitManager {
public:
    static const std::vector<Unit*>& UnitList() { return Compacted(); }
    static std::vector<Unit*>& GetUnits() { return Compacted(); }
    static Unit* FirstOf(ETeam team);

    static void AddUnit(Unit& unit);
    static void Remove(const Unit& unit);

private:
    /// A unit that leaves leaves a hole, so that a crowd going at once costs no more than its size; the list
    /// is closed up before anyone reads it.
    static std::vector<Unit*>& Compacted();

    inline static std::vector<Unit*> _unitList;
    inline static std::size_t _holes = 0;
};

} // namespace brimvale
