/*
 * Loads the source tables, checks them and writes one encoded file per table. Problems in the
 * tables come back as lines, with no table written, and an empty result means success. Other
 * failures, such as settings without a key, throw.
 */
#include "Packer.h"

#include <list>
#include <nlohmann/json.hpp>

#include "Checks.h"
#include "Sources.h"
#include "engine/base/Files.h"
#include "serialization/Serializer.h"

namespace brimvale::packer {
namespace {

namespace fs = std::filesystem;

std::string ReadTableKey(const fs::path& settings) {
    try {
        // Bad JSON, a missing key and a key that is not text all throw a json::exception, which
        // does not name the file.
        return nlohmann::ordered_json::parse(ReadFile(settings)).at("tableKey");
    } catch (const nlohmann::json::exception& failure) {
        throw std::runtime_error(fmt::format("{}: {}", settings.string(), failure.what()));
    }
}

SpriteNames ListSprites(const fs::path& art) {
    SpriteNames names;
    for (const fs::path& file : fs::recursive_directory_iterator(art)) {
        // Folders are dropped, so sprites are known by file name alone.
        if (file.extension() == ".svg") names.insert(file.stem());
    }
    return names;
}

} // namespace

std::vector<std::string> PackTables(const Folders& folders) {
    Problems problems;
    LoadSources(folders.data, problems);
    // A table that did not load would make every reference to it look broken.
    if (problems.IsEmpty()) CheckTables(ListSprites(folders.art), problems);
    if (!problems.IsEmpty()) return problems.Lines();

    const std::string key = ReadTableKey(folders.data / "settings.json");
    fs::create_directories(folders.output);
    Tables::ForEach([&](const auto& table) {
        const std::list rows(table.begin(), table.end());
        ReplaceFile(folders.output / fmt::format("Table{}.bytes", table.kName),
                    Serializer::Serialize(rows, false, true, key));
    });
    return {};
}

} // namespace brimvale::packer
