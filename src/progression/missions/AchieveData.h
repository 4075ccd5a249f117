/*
 * The saved form of the achievements, with one row for each.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ISaveData.h"

namespace brimvale {

struct AchieveInfoData : IRowSaveData {
    std::string k;
    std::int64_t p = 0;  // progress
    // Serves as the index of the next target too: 2 means that the third is next.
    std::int64_t rc = 0; // tiers claimed
    BRIMVALE_FIELDS(AchieveInfoData, k, p, rc)
};

struct AchieveData : ISaveData {
    std::optional<std::vector<AchieveInfoData>> list;
    BRIMVALE_FIELDS(AchieveData, list)
};

} // namespace brimvale
