#pragma once

#include <utility>
#include <vector>

#include "engine/base/Fields.h"

namespace brimvale {

// Save records are plain structs that list their fields with BRIMVALE_FIELDS. The field names are the keys in
// players' save files, so they can never change. What may be null in a file is a std::optional.

/// Marks the record of a whole manager.
struct ISaveData {};

/// Marks the record of one row inside a manager's record. Its field `k`, if it has one, is the row's key.
struct IRowSaveData {};

/// Stored as an object whose keys are the enumeration's member names, in this order.
template <class Enum, class Value>
using EnumEntries = std::vector<std::pair<Enum, Value>>;

} // namespace brimvale
