#pragma once

#include <concepts>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ISaveData.h"
#include "engine/base/Enum.h"
#include "saves/SaveFormatError.h"

/// Any save record to and from compact JSON, with the fields in the order that the record lists them.
///
/// Reading ignores keys that the record lacks, and leaves a field alone whose key is absent. A null row and a
/// dictionary entry that makes no sense are logged and skipped. Any other value that its field cannot hold
/// is a SaveFormatError, so that the file is kept for recovery instead of being half loaded and overwritten.
namespace brimvale::UserData::RecordJson {
namespace detail {

using Json = nlohmann::ordered_json;

Json ParseDocument(std::string_view text);
[[noreturn]] void ThrowMismatch(const std::string& where, std::string_view expected);
void LogSkipped(std::string_view what);

// `where` is the path of the value in its record, for messages.
void Read(const Json& json, bool& value, const std::string& where);
void Read(const Json& json, int& value, const std::string& where);
void Read(const Json& json, std::int64_t& value, const std::string& where);
void Read(const Json& json, float& value, const std::string& where);
void Read(const Json& json, std::string& value, const std::string& where);

template <class T>
void Read(const Json& json, std::optional<T>& value, const std::string& where);

template <Record R>
void Read(const Json& json, R& record, const std::string& where) {
    if (!json.is_object()) ThrowMismatch(where, "an object");
    ForEachField(record, [&](std::string_view name, auto& field) {
        const std::string key(name);
        if (const auto found = json.find(key); found != json.end()) Read(*found, field, where + "." + key);
    });
}

template <Record Row>
void Read(const Json& json, std::vector<Row>& rows, const std::string& where) {
    if (!json.is_array()) ThrowMismatch(where, "a list");
    for (std::size_t i = 0; i < json.size(); ++i) {
        const std::string place = where + "[" + std::to_string(i) + "]";
        if (json[i].is_null()) {
            LogSkipped(place + " is null");
        } else {
            Read(json[i], rows.emplace_back(), place);
        }
    }
}

template <NamedEnum E, Record Row>
void Read(const Json& json, EnumEntries<E, Row>& entries, const std::string& where) {
    if (!json.is_object()) ThrowMismatch(where, "an object");
    for (const auto& entry : json.items()) {
        const std::string place = where + "." + entry.key();
        try {
            const std::optional<E> member = ParseEnum<E>(entry.key());
            if (!member) ThrowMismatch(place, "a known key");
            Row row;
            Read(entry.value(), row, place);
            entries.emplace_back(*member, std::move(row));
        } catch (const SaveFormatError& error) {
            LogSkipped(error.what());
        }
    }
}

template <class T>
void Read(const Json& json, std::optional<T>& value, const std::string& where) {
    if (!json.is_null()) Read(json, value.emplace(), where);
}

Json Write(float value);

template <class T>
Json Write(const std::optional<T>& value);

template <class T>
Json Write(const T& value) {
    if constexpr (Record<T>) {
        Json object = Json::object();
        ForEachField(value, [&](std::string_view name, const auto& field) {
            object[std::string(name)] = Write(field);
        });
        return object;
    } else {
        return Json(value);
    }
}

template <Record Row>
Json Write(const std::vector<Row>& rows) {
    Json list = Json::array();
    for (const Row& row : rows) list.push_back(Write(row));
    return list;
}

template <NamedEnum E, Record Row>
Json Write(const EnumEntries<E, Row>& entries) {
    Json object = Json::object();
    for (const auto& [member, row] : entries) object[EnumName(member)] = Write(row);
    return object;
}

template <class T>
Json Write(const std::optional<T>& value) {
    return value ? Write(*value) : Json(nullptr);
}

} // namespace detail

template <std::derived_from<ISaveData> Data>
std::string ToText(const Data& record) {
    return detail::Write(record).dump();
}

template <std::derived_from<ISaveData> Data>
Data FromText(std::string_view text) {
    Data record;
    detail::Read(detail::ParseDocument(text), record, std::string(Data::kRecordName));
    return record;
}

} // namespace brimvale::UserData::RecordJson
