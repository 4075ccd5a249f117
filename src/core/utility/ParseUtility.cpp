/*
 * Splits a comma list into pieces and, for the number lists, converts them in order through
 * ToNumbers, so the splitting rules are the same for all four functions.
 */
#include "core/utility/ParseUtility.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/Numbers.h"

namespace brimvale::ParseUtility {
namespace {

template <class T>
std::vector<T> ToNumbers(std::string_view text) {
    std::vector<T> numbers;
    for (const std::string& piece : ToStringArray(text)) {
        const std::optional<T> number = ParseNumber<T>(piece);
        if (!number)
            throw std::invalid_argument(fmt::format("bad number '{}' in the list '{}'", piece, text));
        numbers.push_back(*number);
    }
    return numbers;
}

} // namespace

std::vector<std::string> ToStringArray(std::string_view text) {
    if (Trim(text).empty()) return {};

    // One piece exists from the start, so two commas give three pieces: "1 0,,2" becomes "10", ""
    // and "2".
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == ',') {
            pieces.emplace_back();
        } else if (c != ' ') {
            pieces.back() += c;
        }
    }
    // The loop drops only the space character; other blanks that Trim knows go from a piece's ends
    // alone.
    for (std::string& piece : pieces) piece = std::string(Trim(piece));
    return pieces;
}

std::vector<int> ToIntArray(std::string_view text) {
    return ToNumbers<int>(text);
}

std::vector<std::int64_t> ToLongArray(std::string_view text) {
    return ToNumbers<std::int64_t>(text);
}

std::vector<float> ToFloatArray(std::string_view text) {
    return ToNumbers<float>(text);
}

} // namespace brimvale::ParseUtility
