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

} // namespace brimvale::test
