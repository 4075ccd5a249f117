#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Numbers to and from text. Nothing here depends on the device's language.
namespace brimvale {

/// How many digits a formatted number shows. Halves round away from zero.
struct NumberStyle {
    int minDecimals = 0;
    int maxDecimals = 0;
    int minWholeDigits = 1;
    bool grouped = false;
};

std::string FormatNumber(double value, NumberStyle style);

/// The shortest text that reads back as the same value: "60", "90.5".
std::string FormatNumber(float value);
std::string FormatNumber(double value);

/// "12,480"
std::string FormatGrouped(std::int64_t value);

/// Puts group separators into a whole number of any length.
std::string GroupDigits(std::string_view wholeNumber);

/// The nearest whole number, halves to the even neighbour, saturating; 0 for what is not a number.
std::int64_t RoundHalfToEven(double value);

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b);

std::string_view Trim(std::string_view text);

/// Reads a decimal number with an optional sign and surrounding white space; empty unless all of the text is
/// one finite number that fits T.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!__builtin_isfinite(value)) return std::nullopt;
    }
    return value;
}

} // namespace brimvale
