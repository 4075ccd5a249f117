/*
 * Looks up configuration values by the name of their enum member and converts them on each call. A
 * missing row, a null value or a bad number is logged and answered with zero or an empty string,
 * so callers cannot tell these from a stored one.
 */
#include "tables/TableConfig.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "tables/Tables.h"

namespace brimvale {
namespace {

void LogBadValue(std::string_view key, std::string_view reason) {
    Log::Error("Error converting config value for {}: {}", key, reason);
}

// The result points into the table's row and is good only until the table is loaded again. A
// missing row is logged as an error, a null value only as a warning.
const std::string* FindValue(std::string_view key) {
    const RowConfig* row = Tables::Config().Get(key);
    if (!row) {
        LogBadValue(key, "there is no such row");
        return nullptr;
    }
    if (!row->Value) {
        Log::Warning("Config value is null for key: {}", key);
        return nullptr;
    }
    return &*row->Value;
}

template <class T>
T GetNumber(EConfig config) {
    // The member's spelling is the row key: SheldDuration reads the row "SheldDuration", so
    // renaming one means renaming the other.
    const std::string key = EnumName(config);
    const std::string* text = FindValue(key);
    if (!text) return 0;

    const std::optional<T> number = ParseNumber<T>(*text);
    if (!number) LogBadValue(key, fmt::format("bad number '{}'", *text));
    return number.value_or(0);
}

} // namespace

int TableConfig::GetInt(EConfig config) {
    return GetNumber<int>(config);
}

float TableConfig::GetFloat(EConfig config) {
    return GetNumber<float>(config);
}

long double TableConfig::Getdecimal(EConfig config) {
    return GetNumber<long double>(config);
}

std::string TableConfig::GetString(EConfig config) {
    return GetString(EnumName(config));
}

std::string TableConfig::GetString(std::string_view config) {
    const std::string* text = FindValue(config);
    return text ? *text : std::string();
}

} // namespace brimvale
