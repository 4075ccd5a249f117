#pragma once

#include <optional>
#include <string_view>

#include "tables/rows/RunRows.h"

namespace brimvale {

/// The key of the condition that unlocks a mode; none for a mode that is always open.
std::optional<std::string_view> UnlockConditionOf(EDifficulty mode);

/// One level of one mode.
class DifficultInfo {
public:
    explicit DifficultInfo(const RowMode& row) : _row(row) {}

    const RowMode& Row() const { return _row; }

    /// Whether its mode is unlocked.
    bool IsActivate() const;

private:
    const RowMode& _row;
};

} // namespace brimvale
