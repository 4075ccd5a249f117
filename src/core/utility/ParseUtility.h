#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Reads the comma lists in table cells. Blanks are ignored wherever they stand, and a blank cell is an empty
/// list. A piece that is not a number, an empty one included, throws std::invalid_argument.
namespace brimvale::ParseUtility {

std::vector<std::string> ToStringArray(std::string_view text);
std::vector<int> ToIntArray(std::string_view text);
std::vector<std::int64_t> ToLongArray(std::string_view text);
std::vector<float> ToFloatArray(std::string_view text);

} // namespace brimvale::ParseUtility
