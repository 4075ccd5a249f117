#include "saves/RecordJson.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

namespace brimvale::UserData::RecordJson::detail {
namespace {

// Far beyond any record, and far short of what would exhaust the stack when a value is copied.
constexpr int kDeepestNesting = 64;

template <class Integer>
Integer ReadInteger(const Json& json, const std::string& where) {
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<Integer>(json.get<std::uint64_t>())
                          : json.is_number_integer() && std::in_range<Integer>(json.get<std::int64_t>());
    if (!fits) ThrowMismatch(where, fmt::format("a whole number of {} bits", 8 * sizeof(Integer)));
    return json.get<Integer>();
}

} // namespace

Json ParseDocument(std::string_view text) {
    const auto limitNesting = [](int depth, Json::parse_event_t, const Json&) {
        if (depth > kDeepestNesting) throw SaveFormatError("the text is nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitNesting);
    } catch (const Json::exception& error) {
        throw SaveFormatError(error.what());
    }
}

void ThrowMismatch(const std::string& where, std::string_view expected) {
    throw SaveFormatError(fmt::format("{} is not {}", where, expected));
}

void LogSkipped(std::string_view what) {
    Log::Error("Skipped a saved entry: {}", what);
}

void Read(const Json& json, bool& value, const std::string& where) {
    if (!json.is_boolean()) ThrowMismatch(where, "true or false");
    value = json.get<bool>();
}

void Read(const Json& json, int& value, const std::string& where) {
    value = ReadInteger<int>(json, where);
}

void Read(const Json& json, std::int64_t& value, const std::string& where) {
    value = ReadInteger<std::int64_t>(json, where);
}

void Read(const Json& json, float& value, const std::string& where) {
    // The shortest text of the largest float is a little larger than that float, so test after rounding.
    const float number = json.is_number() ? json.get<float>() : std::numeric_limits<float>::quiet_NaN();
    if (!std::isfinite(number)) ThrowMismatch(where, "a single-precision number");
    value = number;
}

void Read(const Json& json, std::string& value, const std::string& where) {
    // A null key names no row, which is for the manager to report and skip.
    if (json.is_null()) return;
    if (!json.is_string()) ThrowMismatch(where, "a text");
    value = json.get<std::string>();
}

Json Write(float value) {
    // Going through its shortest text stores 0.1 rather than 0.10000000149011612.
    return ParseNumber<double>(FormatNumber(value)).value_or(0.0);
}

} // namespace brimvale::UserData::RecordJson::detail
