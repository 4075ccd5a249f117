#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ISaveData.h"

namespace brimvale {

struct AvatarInfoData : IRowSaveData {
    std::string k;
    bool io = false; // is owned
    BRIMVALE_FIELDS(AvatarInfoData, k, io)
};

struct AvatarData : ISaveData {
    int ci = 0;                                      // table position of the current skin
    std::optional<std::vector<AvatarInfoData>> list; // only those owned
    BRIMVALE_FIELDS(AvatarData, ci, list)
};

} // namespace brimvale
