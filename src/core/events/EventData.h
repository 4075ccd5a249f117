#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/base/Math.h"

namespace brimvale {

class Component;

/// What an event carries. Numbers, enumerations, texts and points travel by value; any other object travels
/// as a pointer that is good for the length of the call.
template <class T>
struct EventData {
    static constexpr bool kByValue =
        std::is_scalar_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Vec2>;

    std::conditional_t<kByValue, T, T*> data{};

    /// An amount, or the other party of a contact or a pickup.
    std::variant<std::monostate, std::int64_t, Component*> other{};

    static const EventData Empty;

    /// The amount in `other`, or 0.
    std::int64_t Amount() const {
        const auto* amount = std::get_if<std::int64_t>(&other);
        return amount ? *amount : 0;
    }

    /// The party in `other`, or null if there is none of that type.
    template <class Party>
    Party* Other() const {
        const auto* party = std::get_if<Component*>(&other);
        return party ? dynamic_cast<Party*>(*party) : nullptr;
    }
};

template <class T>
const EventData<T> EventData<T>::Empty{};

} // namespace brimvale
