/*
 * Maps a save key to its file under SaveData in one data folder and writes, reads or parses that
 * file, going to the disk on each call.
 */
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/base/Files.h"

namespace brimvale::test {

using OrderedJson = nlohmann::ordered_json;

/// The save files in a data folder, as a player's device holds them.
class SaveFolder {
public:
    explicit SaveFolder(std::filesystem::path dataFolder) : _saves(std::move(dataFolder) / "SaveData") {}

    const std::filesystem::path& Path() const { return _saves; }
    std::filesystem::path File(std::string_view key) const { return _saves / (std::string(key) + ".json"); }

    void Write(std::string_view key, std::string_view text) const {
        // Made here and not in the constructor, so a test can still see a start without the
        // folder.
        std::filesystem::create_directories(_saves);
        ReplaceFile(File(key), text);
    }
    std::string Text(std::string_view key) const { return ReadFile(File(key)); }
    OrderedJson Json(std::string_view key) const { return OrderedJson::parse(Text(key)); }

private:
    std::filesystem::path _saves;
};

} // namespace brimvale::test
