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

/// Flushes a folder's list of names, so that the files moved into it by ReplaceFile are still there, and
/// still new, after a power cut. Once for many files is enough.
void SyncFolder(const std::filesystem::path& folder);

} // namespace brimvale
