#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace brimvale::test {

/// A reset time as the save file stores it: 100 ns steps since the year 1 began, marked as universal time.
std::int64_t StoredResetTime(std::chrono::sys_seconds when);

/// Writes the time keeper's file: every period was last reset at that moment.
void WriteLastResets(const std::filesystem::path& dataDir, std::chrono::sys_seconds when);

/// Writes a manager's save file into a data folder before the game starts on it.
void WriteSave(const std::filesystem::path& dataDir, std::string_view manager, std::string_view json);

} // namespace brimvale::test
