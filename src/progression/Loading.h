#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

// What the managers share in taking in a record, which may have been damaged or edited by hand.
namespace brimvale {

/// A stored count, brought into the range that play could have produced. `owner` names it in the log.
template <class Number>
Number SavedCount(std::string_view owner, Number saved, Number highest = std::numeric_limits<Number>::max()) {
    const Number count = std::max(Number{0}, std::min(saved, highest));
    if (count != saved) Log::Warning("Saved value {} of {} is out of range; using {}", saved, owner, count);
    return count;
}

/// What to do with a saved key that no longer names anything of that kind.
inline auto LogUnknownKey(std::string_view kind) {
    return [kind](std::string_view key) {
        Log::Warning("Skipped the saved {} {}, which no longer exists", kind, key);
    };
}

template <class Row>
bool HasRows(const std::optional<std::vector<Row>>& rows) {
    return rows && !rows->empty();
}

/// False, and logged under the manager's name, when the record is missing or that list of it is empty.
template <class Data, class Rows>
bool HasRows(const Data* record, Rows Data::*rows, std::string_view manager) {
    if (record && HasRows(record->*rows)) return true;
    Log::Write(record ? Log::Level::Error : Log::Level::Warning, fmt::format("Dataempty : {}", manager));
    return false;
}

} // namespace brimvale
