/*
 * The saved form of the inventory, with one row for each item.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ISaveData.h"

namespace brimvale {

struct ItemData : IRowSaveData {
    std::string k;
    std::int64_t v = 0; // count
    std::int64_t m = 0; // highest count ever held
    BRIMVALE_FIELDS(ItemData, k, v, m)
};

struct ItemSaveData : ISaveData {
    // Being optional, it lets a missing list be told from an empty one.
    std::optional<std::vector<ItemData>> list;
    BRIMVALE_FIELDS(ItemSaveData, list)
};

} // namespace brimvale
