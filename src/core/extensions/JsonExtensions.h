/*
 * Builds JSON arrays from a collection or from an argument list, through nlohmann's own
 * conversions.
 */
#pragma once

#include <nlohmann/json.hpp>

namespace brimvale::Tulmin::Extensions {

/// One element for each of a list's; a dictionary's pairs become {"Key": ..., "Value": ...}.
template <class Collection>
nlohmann::ordered_json ToJArray(const Collection& collection) {
    // A default json value is null, so the explicit array makes an empty collection give [].
    auto array = nlohmann::ordered_json::array();
    for (const auto& element : collection) {
        // Chosen at compile time: a vector of pairs has no mapped_type and takes the other branch.
        if constexpr (requires { typename Collection::mapped_type; }) {
            array.push_back(nlohmann::ordered_json{{"Key", element.first}, {"Value", element.second}});
        } else {
            array.emplace_back(element);
        }
    }
    return array;
}

template <class... Objects>
nlohmann::ordered_json ToJArrayParams(const Objects&... objects) {
    auto array = nlohmann::ordered_json::array();
    (array.emplace_back(objects), ...);
    return array;
}

} // namespace brimvale::Tulmin::Extensions
