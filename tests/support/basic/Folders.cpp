/*
 * Locates the source and build folders from compile-time paths, and makes and deletes temporary
 * folders.
 */
#include "support/basic/Folders.h"

#include <cstdlib>
#include <stdexcept>

namespace brimvale::test {

std::filesystem::path SourceFolder() {
    return BRIMVALE_SOURCE_DIR;
}

std::filesystem::path BuildFolder() {
    return BRIMVALE_BUILD_DIR;
}

std::filesystem::path Fixture(const std::filesystem::path& name) {
    return SourceFolder() / "tests/fixtures" / name;
}

TempFolder::TempFolder() {
    // mkdtemp overwrites the X's in place, so the string must be writable and afterwards names the
    // new folder.
    std::string pattern = std::filesystem::temp_directory_path() / "brimvale-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed deletion from throwing out of the destructor.
    std::filesystem::remove_all(_path, ignored);
}

void PlaceTempFoldersIn(const std::filesystem::path& folder) {
    ::setenv("TMPDIR", folder.c_str(), 1);
}

} // namespace brimvale::test
