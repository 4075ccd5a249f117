/*
 * Defines the saved form of the artifacts, one row each, which loading matches to an artifact by
 * its table key k.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ISaveData.h"

namespace brimvale {

struct ArtifactInfoData : IRowSaveData {
    std::string k;
    bool io = false; // is owned
    // Counted from 0: a stored 4 is shown to the player as 5.
    std::int64_t lv = 0;
    // What is left after the levels already gained were paid for.
    std::int64_t exp = 0;
    BRIMVALE_FIELDS(ArtifactInfoData, k, io, lv, exp)
};

struct ArtifactData : ISaveData {
    std::optional<std::vector<ArtifactInfoData>> list; // only those owned
    BRIMVALE_FIELDS(ArtifactData, list)
};

} // namespace brimvale
