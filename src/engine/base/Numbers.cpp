/*
 * Converts numbers to text, groups digits, and rounds, adds and trims without overflow or
 * surprises at the edges. Styled formatting rounds to a scaled whole number first and then only
 * cuts and joins its digits.
 */
#include "engine/base/Numbers.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

namespace brimvale {

using Limits = std::numeric_limits<std::int64_t>;

std::string FormatNumber(double value, NumberStyle style) {
    if (!std::isfinite(value)) return FormatNumber(value);

    // With maxDecimals 2, 0.05 becomes 5, is padded to "005" and splits into "0" and "05", giving
    // "0.05". The zero padding guarantees minWholeDigits digits before the split.
    const double scaled = std::round(std::abs(value) * std::pow(10.0, style.maxDecimals));
    const std::string digits = fmt::format("{:0{}.0f}", scaled, style.minWholeDigits + style.maxDecimals);
    const std::string whole = digits.substr(0, digits.size() - style.maxDecimals);
    std::string decimals = digits.substr(whole.size());
    while (std::ssize(decimals) > style.minDecimals && decimals.back() == '0') decimals.pop_back();

    // A value that rounds to zero gets no sign: -0.001 with two decimals is "0", not "-0".
    std::string text = value < 0 && scaled != 0 ? "-" : "";
    text += style.grouped ? GroupDigits(whole) : whole;
    if (!decimals.empty()) text += '.' + decimals;
    return text;
}

std::string FormatNumber(float value) {
    return fmt::format("{}", value);
}

std::string FormatNumber(double value) {
    return fmt::format("{}", value);
}

std::string FormatGrouped(std::int64_t value) {
    return GroupDigits(std::to_string(value));
}

std::string GroupDigits(std::string_view wholeNumber) {
    std::string text(wholeNumber);
    const std::ptrdiff_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Works from the right, so inserted commas do not shift the places still to come. "-123456"
    // gets one comma, before the 4; the next place is 1, just after the sign, and the loop stops.
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::int64_t RoundHalfToEven(double value) {
    if (std::isnan(value)) return 0;
    // As a double the maximum rounds up to 2^63, which does not fit, so equality must saturate
    // too.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<std::int64_t>(std::nearbyint(value));
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // A sum overflows only when both have the same sign, so the sign of b gives the direction.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? Limits::max() : Limits::min();
    return sum;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    // Nothing but white space: an empty view that still points at the end of the text.
    if (first == std::string_view::npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

} // namespace brimvale
