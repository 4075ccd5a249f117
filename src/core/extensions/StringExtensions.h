#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Color.h"

namespace brimvale::Tulmin::Extensions {

bool IsNullOrWhiteSpace(std::string_view text);

/// Appends that many tabs.
std::string& AppendIndent(std::string& builder, int indent);

std::string WrapRichTextColor(std::string_view text, Color color);
std::string WrapBold(std::string_view text);

// The forms for float scale in single precision, so they round the value that its writer saw.

/// "1,234.5": at most maxDigit decimals, halves to even.
std::string ToCurrencyWithDecimal(double value, int maxDigit);
std::string ToCurrencyWithDecimal(float value, int maxDigit);

/// "12.5%" for 0.125.
std::string ToPercentage(double rate, int maxDigit);
std::string ToPercentage(float rate, int maxDigit);

/// "05.00%" for 0.05: at least two whole digits and exactly that many decimals.
std::string ToFixedDigitPercentage(double rate, int digit);
std::string ToFixedDigitPercentage(float rate, int digit);

/// "12,480"
std::string ToCurrency(std::int64_t value);

/// The same for a whole number of any size, given in decimal.
std::string ToCurrency(std::string_view wholeNumber);

} // namespace brimvale::Tulmin::Extensions
