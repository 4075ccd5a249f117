#pragma once

#include "engine/base/Fields.h"
#include "serialization/Attributes.h"

namespace brimvale {

/// Base of every table row. A row's first column is its text `Key`. Columns called `Name`, `Desc` or
/// `Description` hold keys of the text table, and comma lists are left for their reader to parse.
struct IRow {
    using Marks = SerializeAbleClass;

    int Index = 0; // position in the table; set on loading, never stored
};

/// For rows that apply between a start and an end date.
class IRowEventTimeController {
public:
    virtual ~IRowEventTimeController() = default;
    virtual bool IsInPeriod() const = 0;
};

} // namespace brimvale
