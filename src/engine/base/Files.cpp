/*
 * Reads and writes whole files through C streams and POSIX calls, turning a failed call into a
 * std::system_error made from errno. Writing goes to a side file first, and a rename then puts it
 * in place. The folder sync is a separate call, to be made after the renames it should preserve.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace brimvale {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

std::system_error LastError(std::string_view action, const std::filesystem::path& path) {
    // Read first, because building the message may itself change errno.
    const int code = errno;
    return {code, std::generic_category(), "cannot " + std::string(action) + " " + path.string()};
}

} // namespace

std::string ReadFile(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) throw LastError("read", path);

    std::string content;
    char chunk[16384];
    while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get()))
        content.append(chunk, count);
    // A count of zero ends the loop at the end of the file and on an error alike; only ferror
    // tells them apart.
    if (std::ferror(file.get())) throw LastError("read", path);
    return content;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view content) {
    const std::string aside = path.string().append(kUnfinishedFileSuffix);
    const File file(std::fopen(aside.c_str(), "wb"));
    // The order matters: the data must be on disk before the rename, or a power cut could leave
    // the new name on an incomplete file. Empty content skips fwrite, which returns 0 for it and
    // would look like a failure.
    const bool replaced = file &&
                          (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get())) &&
                          std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0 &&
                          std::rename(aside.c_str(), path.c_str()) == 0;
    if (replaced) return;

    // Captured before unlink, which can overwrite errno. The target still has its old content
    // here.
    const std::system_error error = LastError("write", path);
    ::unlink(aside.c_str());
    throw error;
}

void SyncFolder(const std::filesystem::path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) throw LastError("sync", folder);
    const bool synced = ::fsync(handle) == 0;
    // Built before close can change errno, and used only if the sync failed.
    const std::system_error error = LastError("sync", folder);
    ::close(handle);
    if (!synced) throw error;
}

} // namespace brimvale
