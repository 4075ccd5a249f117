/*
 * Keys the folder by process id and name, so that benchmarks running in separate processes do not
 * empty each other's.
 */
#include "BenchFolder.h"

#include <string>

#include <unistd.h>

namespace brimvale::bench {

BenchFolder::BenchFolder(std::string_view name)
    : _path(std::filesystem::temp_directory_path() /
            ("brimvale-bench-" + std::to_string(::getpid()) + "-" + std::string(name))) {
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

BenchFolder::~BenchFolder() {
    // Given an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace brimvale::bench
