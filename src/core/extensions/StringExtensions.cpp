/*
 * Formats text for display: rich-text tags, grouped amounts and percentages. The decimal forms
 * choose a style with UpTo or Exactly and hand it to Rounded, which rounds the value before
 * FormatNumber lays out its digits.
 */
#include "core/extensions/StringExtensions.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"

namespace brimvale::Tulmin::Extensions {
namespace {

// Rounds in units of the last decimal: 0.125 with two decimals scales to 12.5, goes to the even 12
// and comes back as 0.12. The scaling is done in Real, so a float is not widened before it.
template <class Real>
std::string Rounded(Real value, NumberStyle style) {
    const double scale = std::round(std::pow(10.0, style.maxDecimals));
    const std::int64_t units = RoundHalfToEven(value * static_cast<Real>(scale));
    return FormatNumber(static_cast<double>(units) / scale, style);
}

// A negative count of decimals is taken as zero, here and in Exactly.
NumberStyle UpTo(int decimals) {
    return {.maxDecimals = std::max(decimals, 0), .grouped = true};
}

NumberStyle Exactly(int decimals) {
    decimals = std::max(decimals, 0);
    return {.minDecimals = decimals, .maxDecimals = decimals, .minWholeDigits = 2, .grouped = true};
}

// The clamp keeps each channel within two hex digits: 1.5 gives 255, written FF.
long ToByte(float channel) {
    return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255);
}

} // namespace

bool IsNullOrWhiteSpace(std::string_view text) {
    return Trim(text).empty();
}

std::string& AppendIndent(std::string& builder, int indent) {
    // Without the lower bound, a negative indent would convert to a huge unsigned count.
    return builder.append(std::max(indent, 0), '\t');
}

std::string WrapRichTextColor(std::string_view text, Color color) {
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", ToByte(color.r), ToByte(color.g),
                       ToByte(color.b), ToByte(color.a), text);
}

std::string WrapBold(std::string_view text) {
    return fmt::format("<b>{}</b>", text);
}

std::string ToCurrencyWithDecimal(double value, int maxDigit) {
    return Rounded(value, UpTo(maxDigit));
}

std::string ToCurrencyWithDecimal(float value, int maxDigit) {
    return Rounded(value, UpTo(maxDigit));
}

std::string ToPercentage(double rate, int maxDigit) {
    return ToCurrencyWithDecimal(rate * 100, maxDigit) + '%';
}

std::string ToPercentage(float rate, int maxDigit) {
    // A float times an int stays a float, so this picks the float overload.
    return ToCurrencyWithDecimal(rate * 100, maxDigit) + '%';
}

std::string ToFixedDigitPercentage(double rate, int digit) {
    return Rounded(rate * 100, Exactly(digit)) + '%';
}

std::string ToFixedDigitPercentage(float rate, int digit) {
    return Rounded(rate * 100, Exactly(digit)) + '%';
}

std::string ToCurrency(std::int64_t value) {
    return FormatGrouped(value);
}

std::string ToCurrency(std::string_view wholeNumber) {
    return GroupDigits(wholeNumber);
}

} // namespace brimvale::Tulmin::Extensions
