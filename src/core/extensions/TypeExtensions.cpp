/*
 * Parses numbers, time spans and weekday names, and adds integers without wrapping round.
 * Malformed numbers and spans end in ThrowMalformed, while an unknown weekday is logged and
 * replaced. ToTimeSpan takes its text apart with CutAt, and checks each piece against its own
 * limit before adding it.
 */
#include "core/extensions/TypeExtensions.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/base/Numbers.h"

namespace brimvale::Tulmin::Extensions {
namespace {

[[noreturn]] void ThrowMalformed(std::string_view kind, std::string_view text) {
    throw std::invalid_argument(fmt::format("'{}' is not a {}", text, kind));
}

template <class T>
T ToNumber(std::string_view text) {
    if (const auto number = ParseNumber<T>(text)) return *number;
    ThrowMalformed("number", text);
}

/// Cuts the text short at the first separator, and gives what followed it.
std::optional<std::string_view> CutAt(std::string_view& text, char separator) {
    // Without a separator the text stays whole and the result is empty. A trailing one still
    // counts: "12:" leaves "12" and gives an empty rest.
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view rest = text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

template <class T>
T AddWithinRange(T value, T b, std::string_view typeName) {
    T sum = 0;
    if (!__builtin_add_overflow(value, b, &sum)) return sum;
    // Only a negative b can overflow downward, so its sign tells which end was passed. Only the
    // upper end is logged.
    if (b < 0) return std::numeric_limits<T>::min();
    Log::Warning("{}값이 최대에 도달했습니다 - {}", typeName, std::numeric_limits<T>::max());
    return std::numeric_limits<T>::max();
}

} // namespace

int ToInt(std::string_view text) {
    return ToNumber<int>(text);
}

std::int64_t ToLong(std::string_view text) {
    return ToNumber<std::int64_t>(text);
}

float ToFloat(std::string_view text) {
    return ToNumber<float>(text);
}

double ToDouble(std::string_view text) {
    return ToNumber<double>(text);
}

TimeSpan ToTimeSpan(std::string_view text) {
    using namespace std::chrono;
    constexpr std::size_t kFractionDigits = 7;
    // Reads one piece as a number from 0 up to, but not including, the limit. The digit check
    // refuses signs and spaces inside a piece, and the error quotes the whole input.
    const auto field = [text](std::string_view digits, std::int64_t limit) {
        const auto value = ParseNumber<std::int64_t>(digits);
        const bool plain = digits.find_first_not_of("0123456789") == std::string_view::npos;
        if (!plain || !value || *value >= limit) ThrowMalformed("time span", text);
        return *value;
    };

    std::string_view daysText = Trim(text);
    // The sign covers the whole span, so it comes off here and is applied to the sum: "-1.02:00"
    // is minus 26 hours.
    const bool negative = daysText.starts_with('-');
    if (negative) daysText.remove_prefix(1);

    // [-]d, or [-][d.]hh:mm[:ss[.fffffff]]
    std::string_view hoursText = "0", minutesText = "0", secondsText = "0", fractionText = "0";
    if (const auto afterHours = CutAt(daysText, ':')) {
        minutesText = *afterHours;
        // Until a colon is found, the text counts as days. What stood before the colon now moves
        // to the hours, and the days fall back to zero.
        hoursText = std::exchange(daysText, "0");
        // After the cut hoursText holds the days, so the two trade places: "1.02" becomes 1 day
        // and 2 hours.
        if (const auto afterDays = CutAt(hoursText, '.')) daysText = std::exchange(hoursText, *afterDays);
        if (const auto afterMinutes = CutAt(minutesText, ':')) {
            secondsText = *afterMinutes;
            if (const auto afterSeconds = CutAt(secondsText, '.')) fractionText = *afterSeconds;
        }
    }
    std::string fraction(fractionText);
    // An eighth decimal is refused, not rounded, and so is a dot with nothing after it.
    if (fraction.empty() || fraction.size() > kFractionDigits) ThrowMalformed("time span", text);
    // Padding on the right turns the decimals into ticks: "5" becomes 5000000, half a second.
    fraction.resize(kFractionDigits, '0');

    // The day limit is exclusive, which leaves a full day of room, so the other pieces cannot push
    // the sum past the largest TimeSpan.
    const TimeSpan span = days(field(daysText, floor<days>(TimeSpan::max()).count())) +
                          hours(field(hoursText, 24)) + minutes(field(minutesText, 60)) +
                          seconds(field(secondsText, 60)) + TimeSpan(field(fraction, TimeSpan::period::den));
    return negative ? -span : span;
}

std::chrono::weekday ToDayOfWeek(std::string_view text) {
    // The order matters: a name's index is its weekday number, with Sunday as 0.
    static constexpr std::array<std::string_view, 7> kNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                            "Thursday", "Friday", "Saturday"};
    // The match is exact, so "monday" or a name with spaces around it falls through to the
    // default.
    const auto found = std::ranges::find(kNames, text);
    if (found != kNames.end()) return std::chrono::weekday(static_cast<unsigned>(found - kNames.begin()));

    Log::Error("입력된 요일 잘못됨 입력 값 : {}, Default 값 : {}", text, "Monday");
    return std::chrono::Monday;
}

// Stops at the ends of the range: the largest int plus 1 stays 2147483647.
int AbsoluteToOverflow(int value, int b) {
    return AddWithinRange(value, b, "int");
}

std::int64_t AbsoluteToOverflow(std::int64_t value, std::int64_t b) {
    return AddWithinRange(value, b, "long");
}

} // namespace brimvale::Tulmin::Extensions
