#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Fields.h"

namespace brimvale {

/// The JSON of requests and answers. The two conversions are named from the service's side, and so read
/// backwards here. It has no state, and any thread may use it.
class VLUtil {
public:
    using Json = nlohmann::ordered_json;

    static VLUtil& instance();
    void init() {}
    void Dispose() {}

    /// Compact JSON text, "" for null. A failure is logged and gives nothing.
    std::optional<std::string> jsonStrToJsonObj(const Json& objJson) const;

    template <Record R>
    std::optional<std::string> jsonStrToJsonObj(const R& record) const {
        Json object;
        ForEachField(record,
                     [&](std::string_view name, const auto& value) { object[std::string(name)] = value; });
        return jsonStrToJsonObj(object);
    }

    /// Reads the text's first value, an object, as a map or a record; absent and null members leave a
    /// record's defaults. A failure is logged and gives nothing.
    template <class T = Json>
    std::optional<T> jsonObjToJsonStr(std::string_view jsonData) const {
        try {
            T result{};
            Read(ParseObject(jsonData), result);
            return result;
        } catch (const std::exception& failure) {
            LogParseFailure(failure);
            return std::nullopt;
        }
    }

    std::string getDeviceUniqueId() const;
    std::uint32_t getHash(std::string_view org) const;

    /// A string as itself, anything else as JSON.
    static std::string TextOf(const Json& value);

    /// An answer's text up to its NUL padding, for the log.
    static std::string_view Unpadded(std::string_view answer) { return answer.substr(0, answer.find('\0')); }

private:
    static Json ParseObject(std::string_view text);
    static void LogParseFailure(const std::exception& failure);

    template <class T>
    static void Read(const Json& json, T& into) {
        into = json.get<T>();
    }

    template <class T>
    static void Read(const Json& json, std::vector<T>& into) {
        for (const Json& element : json.get_ref<const Json::array_t&>()) Read(element, into.emplace_back());
    }

    template <Record R>
    static void Read(const Json& json, R& into) {
        const auto& members = json.get_ref<const Json::object_t&>();
        ForEachField(into, [&](std::string_view name, auto& field) {
            const auto found = members.find(std::string(name));
            if (found != members.end() && !found->second.is_null()) Read(found->second, field);
        });
    }
};

} // namespace brimvale
