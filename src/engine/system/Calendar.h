#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace brimvale {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

/// The date and time of day, in coordinated universal time.
namespace Calendar {

UtcTime Now();

/// Leaves the system's clock: it is this time now, and the frames move it on.
void SetVirtual(UtcTime now);

/// Reads "2030-01-31T23:59:00Z".
std::optional<UtcTime> Parse(std::string_view text);

} // namespace Calendar
} // namespace brimvale
