#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ISaveData.h"

namespace brimvale {

struct PassInfoData : IRowSaveData {
    std::string k;
    bool inr = false; // normal reward claimed
    bool ipr = false; // premium reward claimed
    bool ic = false;  // is complete
    float pg = 0;     // seconds of the last run counted
    BRIMVALE_FIELDS(PassInfoData, k, inr, ipr, ic, pg)
};

struct PassCategoryInfoData : IRowSaveData {
    std::string k;
    bool ip = false; // premium track open
    BRIMVALE_FIELDS(PassCategoryInfoData, k, ip)
};

struct PassData : ISaveData {
    std::optional<std::vector<PassInfoData>> list;
    std::optional<std::vector<PassCategoryInfoData>> category;
    BRIMVALE_FIELDS(PassData, list, category)
};

} // namespace brimvale
