#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole-file reading and writing. A failure throws std::system_error, whose message names the file.
namespace brimvale {

/// Ends the name of a file that ReplaceFile has not yet moved into place.
inline constexpr std::string_view kUnfinishedFileSuffix = ".tmp";

std::string ReadFile(const std::filesystem::path& path);

/// Writes aside, flushes to disk and moves into place, so that the file is always whole: old or new.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

} // namespace brimvale
