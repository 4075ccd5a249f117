/*
 * Keeps the player's values in one JSON object in memory. Open fills it and remembers the file,
 * getters and setters touch memory alone, and Save writes the whole object if something has
 * changed. Open has to come first, because Save needs its path.
 */
#include "engine/system/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace brimvale::Preferences {
namespace {

using Json = nlohmann::json;

std::filesystem::path storeFile;
Json values = Json::object();
bool unsaved = false;

void Set(const std::string& key, Json value) {
    // An absent key is created as null here, so a first number or text counts as a change, while
    // setting an equal value causes no write.
    unsaved |= values[key] != value;
    values[key] = std::move(value);
}

} // namespace

void Open(const std::filesystem::path& file) {
    storeFile = file;
    values = Json::object();
    unsaved = false;
    try {
        if (!std::filesystem::exists(file)) return;
        Json stored = Json::parse(ReadFile(file));
        if (!stored.is_object()) throw std::runtime_error("it holds no JSON object");
        for (const auto& [key, value] : stored.items()) {
            // Nested objects and arrays are passed over, so they are gone from the file after the
            // next write.
            if (value.is_primitive()) values[key] = value;
        }
    } catch (const std::exception& failure) {
        Log::Error("The preference file {} is damaged; using defaults: {}", file.string(), failure.what());
    }
}

void Save() {
    if (!unsaved) return;
    try {
        // Invalid UTF-8 is replaced, because dump would otherwise throw and nothing would be
        // saved.
        ReplaceFile(storeFile, values.dump(-1, ' ', false, Json::error_handler_t::replace));
        // Reached only if the write succeeded; after a failure the next Save tries again.
        unsaved = false;
    } catch (const std::exception& failure) {
        Log::Error("The preferences were not saved: {}", failure.what());
    }
}

int GetInt(const std::string& key) {
    const auto found = values.find(key);
    return found != values.end() && found->is_number_integer() ? found->get<int>() : 0;
}

std::string GetString(const std::string& key) {
    const auto found = values.find(key);
    return found != values.end() && found->is_string() ? found->get<std::string>() : "";
}

void SetInt(const std::string& key, int value) {
    Set(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

} // namespace brimvale::Preferences
