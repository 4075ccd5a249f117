#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ISaveData.h"

namespace brimvale {

struct ProductInfoData : IRowSaveData {
    std::string k;
    int c = 0;  // purchases in the current period
    int cl = 0; // purchases ever
    BRIMVALE_FIELDS(ProductInfoData, k, c, cl)
};

struct ProductData : ISaveData {
    std::optional<std::vector<ProductInfoData>> data;
    BRIMVALE_FIELDS(ProductData, data)
};

} // namespace brimvale
