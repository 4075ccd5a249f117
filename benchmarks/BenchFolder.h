#pragma once

#include <filesystem>
#include <string_view>

namespace brimvale::bench {

/// A fresh folder under the system's temporary one, removed at the end.
class BenchFolder {
public:
    explicit BenchFolder(std::string_view name);
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace brimvale::bench
