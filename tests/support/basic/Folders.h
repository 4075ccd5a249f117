#pragma once

#include <filesystem>

namespace brimvale::test {

std::filesystem::path SourceFolder();

/// Holds the programs and the baked resources.
std::filesystem::path BuildFolder();

/// A file of tests/fixtures.
std::filesystem::path Fixture(const std::filesystem::path& name);

/// An empty folder that is deleted with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

/// Puts the TempFolders that this process makes from now on, and those of the processes it starts, into the
/// folder. A child that ends without unwinding, or is killed, leaves its own there for its parent to delete.
void PlaceTempFoldersIn(const std::filesystem::path& folder);

} // namespace brimvale::test
