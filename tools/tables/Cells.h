/*
 * Converts the text of one cell to the type of its column, with overload resolution picking the
 * reader from the field's type. Numbers and enum members are assigned only once they have parsed,
 * so a bad cell leaves the field as it was.
 */
#pragma once

#include <fmt/core.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/utility/ParseUtility.h"
#include "engine/base/Enum.h"
#include "engine/base/Numbers.h"

// How each column type is written in a source. A cell that does not fit its type throws
// std::invalid_argument.
namespace brimvale::packer {

inline void ReadCell(const std::string& cell, std::string& text) {
    text = cell;
}

inline void ReadCell(const std::string& cell, std::optional<std::string>& text) {
    // An empty cell leaves the field alone, so a fresh one stays absent instead of holding empty
    // text.
    if (!cell.empty()) text = cell;
}

inline void ReadCell(const std::string& cell, std::vector<std::string>& texts) {
    texts = ParseUtility::ToStringArray(cell);
}

// bool is arithmetic too, but a plain function is preferred to the number template below.
inline void ReadCell(const std::string& cell, bool& flag) {
    // Spreadsheets save these in capitals.
    flag = cell == "true" || cell == "TRUE";
    if (!flag && cell != "false" && cell != "FALSE") {
        throw std::invalid_argument(fmt::format("'{}' is neither true nor false", cell));
    }
}

template <class T>
requires std::is_arithmetic_v<T>
void ReadCell(const std::string& cell, T& number) {
    const std::optional<T> parsed = ParseNumber<T>(cell);
    if (!parsed) throw std::invalid_argument(fmt::format("bad number '{}'", cell));
    number = *parsed;
}

template <NamedEnum E>
void ReadCell(const std::string& cell, E& member) {
    const std::optional<E> parsed = ParseEnum<E>(cell);
    if (!parsed) throw std::invalid_argument(fmt::format("'{}' is no member of {}", cell, kEnumTypeName<E>));
    member = *parsed;
}

} // namespace brimvale::packer
