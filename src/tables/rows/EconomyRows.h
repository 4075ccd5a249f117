#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tables/ColumnEnums.h"
#include "tables/IRow.h"

// Currencies, and the ways to buy and be granted them.
namespace brimvale {

/// One currency or consumable.
struct RowItem : IRow {
    std::string Key;
    std::string Name;
    std::int64_t DefaultValue = 0; // starting amount
    std::string IconPath;

    BRIMVALE_FIELDS(RowItem, Key, Name, DefaultValue, IconPath)
};

/// One offer in the shop.
struct RowProduct : IRow {
    std::string Key;
    std::string Name;
    ETimePeriod Periodic{};
    int Count = 0;                      // purchases allowed per period
    std::string ProductType;            // how it is paid
    std::optional<std::string> Column5; // unused, but part of the file format
    float Price = 0;
    std::vector<std::string> RewardKey;

    BRIMVALE_FIELDS(RowProduct, Key, Name, Periodic, Count, ProductType, Column5, Price, RewardKey)
};

/// One grant.
struct RowReward : IRow {
    std::string Key;
    std::string RewardType;
    std::string RewardKey; // the item, for an item grant
    int RewardValue = 0;

    BRIMVALE_FIELDS(RowReward, Key, RewardType, RewardKey, RewardValue)
};

} // namespace brimvale
