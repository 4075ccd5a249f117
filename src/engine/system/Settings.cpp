/*
 * Keeps one map from setting names to JSON values, which Load fills file by file and Text and Flag
 * read. A key's first non-null value fixes its JSON type, so a later file can change the value but
 * not its kind.
 */
#include "engine/system/Settings.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/base/Failure.h"
#include "engine/base/Files.h"

namespace brimvale::Settings {
namespace {

using Json = nlohmann::json;

std::map<std::string, Json, std::less<>> values;

// An absent key yields a shared null that outlives the call, so callers test the type and need no
// separate check for a missing setting.
const Json& ValueOf(std::string_view key) {
    static const Json kAbsent;
    const auto found = values.find(key);
    return found == values.end() ? kAbsent : found->second;
}

Json ReadObject(const std::filesystem::path& file) {
    try {
        Json json = Json::parse(ReadFile(file));
        if (json.is_object()) return json;
    } catch (const std::system_error& failure) {
        throw FatalError(failure.what());
    } catch (const Json::parse_error& failure) {
        // The parser's own message quotes the file, which holds keys.
        throw FatalError(fmt::format("{} is not valid JSON, at byte {}", file.string(), failure.byte));
    } catch (const Json::out_of_range&) {
        throw FatalError(file.string() + " holds a number that is too large");
    }
    throw FatalError(file.string() + " must hold a JSON object");
}

} // namespace

void Load(const std::filesystem::path& file) {
    Json object = ReadObject(file);
    for (auto& [key, value] : object.items()) {
        const Json& old = ValueOf(key);
        // Integers and fractions are both named "number", so 1 may become 1.5 but not "1" or null.
        // A key that is absent or null accepts a value of any type.
        if (!old.is_null() && std::string_view(old.type_name()) != value.type_name()) {
            throw FatalError(
                fmt::format("{}: the setting {} must be a {}", file.string(), key, old.type_name()));
        }
        values[key] = std::move(value);
    }
}

std::string Text(std::string_view key) {
    const Json& value = ValueOf(key);
    return value.is_string() ? value.get<std::string>() : "";
}

// The comparison does not convert: the number 1 and the string "true" both read as false.
bool Flag(std::string_view key) {
    return ValueOf(key) == true;
}

} // namespace brimvale::Settings
