/*
 * The saved form of the day's missions, with one row for each.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ISaveData.h"

namespace brimvale {

struct MissionInfoData : IRowSaveData {
    std::string k;
    std::int64_t p = 0; // progress
    bool ir = false;    // is rewarded
    BRIMVALE_FIELDS(MissionInfoData, k, p, ir)
};

struct MissionData : ISaveData {
    // Two rows can have the same key, because the daily draw can repeat a mission.
    std::optional<std::vector<MissionInfoData>> list;
    BRIMVALE_FIELDS(MissionData, list)
};

} // namespace brimvale
