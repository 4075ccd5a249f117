#pragma once

#include <string>
#include <string_view>

#include "tables/EConfig.h"
#include "tables/Table.h"
#include "tables/rows/TextRows.h"

namespace brimvale {

/// The table of single values, with typed reads of `Tables::Config()`. A read never fails: a value that is
/// missing or unreadable is logged, and reads as zero or the empty text.
class TableConfig : public Table<RowConfig> {
public:
    static int GetInt(EConfig config);
    static float GetFloat(EConfig config);
    static long double Getdecimal(EConfig config);
    static std::string GetString(EConfig config);
    static std::string GetString(std::string_view config);
};

} // namespace brimvale
