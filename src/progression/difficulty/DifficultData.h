#pragma once

#include <cstdint>
#include <optional>

#include "core/ISaveData.h"
#include "tables/ColumnEnums.h"

namespace brimvale {

struct MainDiffcultData : IRowSaveData {
    std::optional<std::int64_t> ms; // the stored score; an entry without one is skipped
    BRIMVALE_FIELDS(MainDiffcultData, ms)
};

struct DifficultData : ISaveData {
    std::optional<EnumEntries<EDifficulty, MainDiffcultData>> dictionary;
    BRIMVALE_FIELDS(DifficultData, dictionary)
};

} // namespace brimvale
