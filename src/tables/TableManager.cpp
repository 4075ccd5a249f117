/*
 * Keeps each version of the table data in its own folder under the device's data folder, and packs
 * such folders into zip archives or unpacks them. Nothing is remembered between calls, so each
 * answer comes from the disk as it is then. `IsRequireDownload` ties the parts together: it looks
 * for the version's files and, if there are some, packs them and compares the archive's checksum.
 */
#include "tables/TableManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/system/Device.h"
#include "engine/system/Settings.h"
#include "tables/ZipArchive.h"

namespace brimvale::TableManager {
namespace {

namespace fs = std::filesystem;

constexpr int kPackagedVersion = 0;

// Normalising first settles the dots before the check: `a/../b` becomes `b` and passes, while
// `a/../../b` becomes `../b` and throws. A rooted path is refused because `/` would let it replace
// the folder. An empty path throws too, so `GetPath` deals with blank ones itself.
fs::path JoinInside(const fs::path& folder, std::string_view localPath) {
    const fs::path local = fs::path(localPath).lexically_normal();
    if (local.empty() || local.has_root_path() || *local.begin() == "..") {
        throw std::invalid_argument(fmt::format("The path '{}' leaves {}", localPath, folder.string()));
    }
    return folder / local;
}

} // namespace

std::string CDN_PATH() {
    return Settings::Text("tableDownloadUrl");
}

std::string SECURE_KEY() {
    return Settings::Text("tableKey");
}

fs::path DownloadPath() {
    return Device::DataFolder() / "Table";
}

fs::path GetPath(int version, std::string_view localPath) {
    const fs::path folder = DownloadPath() / std::to_string(version);
    return Trim(localPath).empty() ? folder : JoinInside(folder, localPath);
}

bool HasDownloadData(int version) {
    const fs::path folder = GetPath(version);
    // Iterating a missing folder would throw, hence the directory check first. Files in subfolders
    // do not count.
    return fs::is_directory(folder) && std::any_of(fs::directory_iterator(folder), {},
                                                   [](auto& entry) { return entry.is_regular_file(); });
}

fs::path PrepareDownloadFolder(int version) {
    fs::path folder = GetPath(version);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void CreateZip(const fs::path& source, const fs::path& path) {
    // Made absolute because a bare name such as `tables.zip` has no parent path to create.
    const fs::path folder = fs::absolute(path).parent_path();
    if (fs::is_regular_file(folder)) fs::remove(folder);
    fs::create_directories(folder);

    const std::string suffix = fmt::format(".{}", EXT);
    // The map sorts by name, so the order of entries does not depend on how the directory is
    // listed.
    ZipArchive::Entries entries;
    for (const fs::directory_entry& file : fs::directory_iterator(source)) {
        const std::string name = file.path().filename();
        if (file.is_regular_file() && name.ends_with(suffix)) entries[name] = ReadFile(file);
    }
    ZipArchive::Write(path, entries);
}

void ExtractZip(const fs::path& zipPath) {
    const fs::path folder = fs::absolute(zipPath).parent_path();
    const ZipArchive::Entries entries = ZipArchive::Read(zipPath);
    // Run only for its exceptions: one bad name must stop the work before the first file is
    // written.
    for (const auto& [name, content] : entries) JoinInside(folder, name);

    for (const auto& [name, content] : entries) {
        const fs::path target = JoinInside(folder, name);
        fs::create_directories(target.parent_path());
        // A name such as `sub/` is a folder, already made above because the parent path of `sub/`
        // is `sub`.
        if (!name.ends_with('/')) ReplaceFile(target, content);
    }
    // Comes last, so a failure while writing leaves the archive in place.
    fs::remove(zipPath);
}

std::int64_t CalculateChecksum(std::string_view) {
    throw std::logic_error("need Check sum");
}

bool CompareChecksum(const fs::path& filePath, std::int64_t checksum) {
    try {
        return CalculateChecksum(ReadFile(filePath)) == checksum;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return false;
    }
}

bool CompareChecksum(int version, std::int64_t checksum) {
    const fs::path archive = Device::CacheFolder() / "compare.zip";
    try {
        CreateZip(GetPath(version), archive);
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return false;
    }
    return CompareChecksum(archive, checksum);
}

bool IsRequireDownload(int serverVersion, std::int64_t checksum) {
    if (HasDownloadData(serverVersion)) return !CompareChecksum(serverVersion, checksum);
    // With no files on disk, server version 3 is at least 0 and needs a download, while -1 goes on
    // to the warning and gives false.
    if (serverVersion >= kPackagedVersion) return true;

    Log::Warning("로컬 버전이 서버버전보다 높습니다. local:{0} server:{1}", kPackagedVersion, serverVersion);
    return false;
}

} // namespace brimvale::TableManager
