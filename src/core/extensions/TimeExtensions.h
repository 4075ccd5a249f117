#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/base/Enum.h"

namespace brimvale::Tulmin::Extensions {

/// Counts ticks of 100 nanoseconds.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::sys_time<TimeSpan>;

BRIMVALE_ENUM(ETimeFormat, DDHHMM, DDHHMMSS, HHMM, HHMMSS, MMSS)

/// "2D 03:04:05"
std::string ToDDHHMMSS(TimeSpan span);
std::string ToDDHHMM(TimeSpan span);

/// Days count as hours. The flag has no effect.
std::string ToHHMMSS(TimeSpan span, bool isMinimumFormat = false);

/// Days are left out.
std::string ToHHMM(TimeSpan span);

/// Days and hours count as minutes.
std::string ToMMSS(TimeSpan span);

/// Empty for a value that is no format.
std::string ToFormattedString(TimeSpan span, ETimeFormat format);

/// Narrows the format for a short span, but not past `minimum` in the order of the enumeration.
std::string ToFormattedString(TimeSpan span, ETimeFormat format, ETimeFormat minimum);

constexpr TimeSpan ToTimeSpan(std::int64_t ticks) {
    return TimeSpan(ticks);
}

/// The ticks count from the start of year 1.
DateTime ToDateTime(std::int64_t ticks);

/// A timestamp is whole seconds since the start of 1970.
DateTime TimestampToDateTime(std::int64_t seconds);
std::int64_t DateTimeToTimestamp(DateTime date);

} // namespace brimvale::Tulmin::Extensions
