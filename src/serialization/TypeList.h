#pragma once

#include <type_traits>

namespace brimvale {

template <class... Member>
struct TypeList {
    template <class T>
    static constexpr bool Contains = (std::is_same_v<T, Member> || ...);

    /// Calls visit(std::type_identity<Member>) for each member, in order.
    template <class Visitor>
    static constexpr void ForEach([[maybe_unused]] Visitor&& visit) {
        (visit(std::type_identity<Member>{}), ...);
    }
};

template <class T, template <class...> class Template>
inline constexpr bool kIsInstanceOf = false;

template <template <class...> class Template, class... Argument>
inline constexpr bool kIsInstanceOf<Template<Argument...>, Template> = true;

} // namespace brimvale
