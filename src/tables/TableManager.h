#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

/// Keeps downloaded tables, in one folder for each version. The game itself plays on its packaged tables.
namespace brimvale::TableManager {

inline constexpr std::string_view DOWNLOADED_DATA_VER_KEY = "CurrentDataVersion";
inline constexpr std::string_view CHECKSUM_FILE_NAME = "info.bytes";
inline constexpr std::string_view ZIP_FILE_NAME = "tables.zip";
inline constexpr std::string_view EXT = "bytes";

/// The download server's address and the key that table files are scrambled with; both are settings.
std::string CDN_PATH();
std::string SECURE_KEY();

std::filesystem::path DownloadPath();

/// The version's folder, or a path in it. Throws for a path that leaves the folder.
std::filesystem::path GetPath(int version, std::string_view localPath = {});

bool HasDownloadData(int version);

/// Leaves the version's folder existing and empty.
std::filesystem::path PrepareDownloadFolder(int version);

/// Packs the table files directly inside `source` into the archive `path`.
void CreateZip(const std::filesystem::path& source, const std::filesystem::path& path);

/// Unpacks the archive beside itself and deletes it. An archive that is damaged, or has an entry that would
/// leave the folder, throws before anything is written.
void ExtractZip(const std::filesystem::path& zipPath);

/// No algorithm has been agreed with a server, so this always throws, and every comparison logs that and
/// gives false.
std::int64_t CalculateChecksum(std::string_view buffer);
bool CompareChecksum(const std::filesystem::path& filePath, std::int64_t checksum);
bool CompareChecksum(int version, std::int64_t checksum);

bool IsRequireDownload(int serverVersion, std::int64_t checksum);

} // namespace brimvale::TableManager
