/*
 * Wraps libzip so that whole archives go to and from a map of names to contents. `Read` and
 * `Write` both get their handle from `Open`, and every libzip error they detect ends in `Fail`,
 * which throws. The owning pointers then close what is open, and a half-built archive is discarded
 * instead of written.
 */
#include "tables/ZipArchive.h"

#include <fmt/core.h>
#include <zip.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "engine/base/Files.h"

namespace brimvale::ZipArchive {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using OpenEntry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

[[noreturn]] void Fail(const std::filesystem::path& path, std::string_view reason) {
    throw std::runtime_error(fmt::format("{}: {}", path.string(), reason));
}

Archive Open(const std::filesystem::path& path, int flags) {
    int code = 0;
    Archive archive(zip_open(path.c_str(), flags, &code), zip_discard);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        // The text belongs to `error`, so it is copied before `zip_error_fini` releases it.
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        Fail(path, reason);
    }
    return archive;
}

} // namespace

Entries Read(const std::filesystem::path& path) {
    const Archive archive = Open(path, ZIP_RDONLY);
    Entries entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        // Declared after `archive`, so it is closed first, while the archive it belongs to is
        // still open.
        const OpenEntry entry(zip_fopen_index(archive.get(), index, 0), zip_fclose);
        if (!name || !entry) Fail(path, zip_strerror(archive.get()));

        std::string content;
        std::array<char, 16384> chunk;
        // Zero ends the entry. A negative count means an error but still counts as true here, so
        // the body must check it before appending.
        while (const zip_int64_t count = zip_fread(entry.get(), chunk.data(), chunk.size())) {
            if (count < 0) Fail(path, zip_file_strerror(entry.get()));
            content.append(chunk.data(), count);
        }
        // If a name occurs twice in the archive, the later entry wins.
        entries[name] = std::move(content);
    }
    return entries;
}

void Write(const std::filesystem::path& path, const Entries& entries) {
    if (entries.empty()) {
        // libzip writes no file for an empty archive, which is just an end record that counts nothing.
        ReplaceFile(path, "PK\5\6" + std::string(18, '\0'));
        return;
    }

    Archive archive = Open(path, ZIP_CREATE | ZIP_TRUNCATE);
    for (const auto& [name, content] : entries) {
        // The last argument 0 leaves the buffer with the caller. libzip reads it only in
        // `zip_close`, so `entries` must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive.get(), content.data(), content.size(), 0);
        if (!source || zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // The archive owns a source only once adding it has succeeded. Until then it is freed
            // here, and a null source is accepted.
            zip_source_free(source);
            Fail(path, zip_strerror(archive.get()));
        }
    }
    // The file is written at this point. A failed close leaves the handle open, and `archive`
    // still discards it.
    if (zip_close(archive.get()) < 0) Fail(path, zip_strerror(archive.get()));
    static_cast<void>(archive.release()); // closing freed it
}

} // namespace brimvale::ZipArchive
