#pragma once

#include <optional>
#include <string>

#include "tables/IRow.h"

// Texts and single values.
namespace brimvale {

/// One text in every language.
struct RowLocalize : IRow {
    std::string Key;
    std::string Korean;
    std::string En;
    std::string Zh;
    std::string Jp;

    BRIMVALE_FIELDS(RowLocalize, Key, Korean, En, Zh, Jp)
};

/// One configuration value, keyed by the name of an `EConfig` or `EDifficulty` member.
struct RowConfig : IRow {
    std::string Key;
    std::optional<std::string> Value;

    BRIMVALE_FIELDS(RowConfig, Key, Value)
};

} // namespace brimvale
