#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ISaveData.h"
#include "tables/ColumnEnums.h"

namespace brimvale {

struct TimePeriodData : IRowSaveData {
    std::string k;
    /// The last reset: bits 0-61 count 100 ns since the year 1 began, bit 62 marks universal time. 0 is
    /// never.
    std::int64_t lt = 0;
    BRIMVALE_FIELDS(TimePeriodData, k, lt)
};

struct TimePeriodBundleData : ISaveData {
    std::optional<EnumEntries<ETimePeriod, TimePeriodData>> tpDic;
    std::optional<std::vector<TimePeriodData>> list; // the named periods
    BRIMVALE_FIELDS(TimePeriodBundleData, tpDic, list)
};

} // namespace brimvale
