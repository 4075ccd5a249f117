/*
 * Tells the time either from the system's clock or, after SetVirtual, from a fixed start plus the
 * real time that the frames have added up in Time.
 */
#include "engine/system/Calendar.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/scene/Time.h"

namespace brimvale::Calendar {
namespace {

using namespace std::chrono;

std::optional<UtcTime> virtualStart;

microseconds SinceStart() {
    return round<microseconds>(duration<double>(Time::RealNow()));
}

} // namespace

UtcTime Now() {
    return virtualStart ? *virtualStart + SinceStart() : floor<microseconds>(system_clock::now());
}

void SetVirtual(UtcTime now) {
    // The time already run is taken off: set to 12:00:00 after 5 s of frames, the start becomes
    // 11:59:55 and Now gives 12:00:00.
    virtualStart = now - SinceStart();
}

std::optional<UtcTime> Parse(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00T00:00:00Z";
    const auto fits = [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
    if (!std::ranges::equal(text, kShape, fits)) return std::nullopt;

    const auto field = [text](std::size_t at, std::size_t length = 2) {
        return ParseNumber<int>(text.substr(at, length)).value_or(0);
    };
    const year_month_day date = year(field(0, 4)) / field(5) / field(8);
    // The shape has ensured digits, not sense: ok() refuses 2023-02-29, and a leap second, written
    // as 60, is refused as well.
    if (!date.ok() || date.year() < year(1) || field(11) > 23 || field(14) > 59 || field(17) > 59)
        return std::nullopt;
    return sys_days(date) + hours(field(11)) + minutes(field(14)) + seconds(field(17));
}

} // namespace brimvale::Calendar
