#pragma once

#include <filesystem>
#include <map>
#include <string>

/// Reads and writes zip archives that are small enough to hold in memory. A failure names the archive.
namespace brimvale::ZipArchive {

/// Contents by entry name. Names are as the archive has them, so check them before using them as paths.
using Entries = std::map<std::string, std::string>;

Entries Read(const std::filesystem::path& path);
void Write(const std::filesystem::path& path, const Entries& entries);

} // namespace brimvale::ZipArchive
