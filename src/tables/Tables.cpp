/*
 * Loads the tables one after another, building each resource path or `.bytes` file name from the
 * table's `kName`.
 */
#include "tables/Tables.h"

#include <fmt/core.h>

namespace brimvale {

void Tables::LoadFromResources() {
    ForEach([](auto& table) { table.LoadFromResources(fmt::format("Table/Table{}", table.kName)); });
}

void Tables::LoadFromPath(const std::filesystem::path& path) {
    ForEach([&](auto& table) { table.LoadFromPath(path / fmt::format("Table{}.bytes", table.kName)); });
}

} // namespace brimvale
