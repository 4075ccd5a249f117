/*
 * Gives an enumeration its member names by keeping the source text of its list. BRIMVALE_ENUM
 * declares the type and a DescribeEnum overload beside it, which the templates find through the
 * type's namespace. The constants take that text apart at compile time, and EnumName and ParseEnum
 * use the result. Because a value serves as its position in the list, members must be plain names,
 * with no initialisers and no trailing comma.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Declares a 32-bit enumeration, numbered from 0, whose members know their names.
#define BRIMVALE_ENUM(Name, ...)                               \
    enum class Name : std::int32_t { __VA_ARGS__ };            \
    constexpr ::brimvale::EnumDescription DescribeEnum(Name) { \
        return {#Name, #__VA_ARGS__};                          \
    }

namespace brimvale {

struct EnumDescription {
    std::string_view name;
    std::string_view members; // as written: "a, b, c"
};

template <class E>
concept NamedEnum = requires(E member) {
    DescribeEnum(member);
};

template <NamedEnum E>
constexpr std::string_view kEnumTypeName = DescribeEnum(E{}).name;

template <NamedEnum E>
constexpr std::size_t kEnumCount = [] {
    std::size_t count = 1;
    // One more than the commas: "a, b, c" has two, so three members.
    for (char c : DescribeEnum(E{}).members) count += c == ',';
    return count;
}();

template <NamedEnum E>
constexpr auto kEnumNames = [] {
    std::array<std::string_view, kEnumCount<E>> names;
    const std::string_view members = DescribeEnum(E{}).members;
    std::size_t at = 0;
    for (std::string_view& name : names) {
        while (members[at] == ',' || members[at] == ' ') ++at;
        const std::size_t begin = at;
        while (at < members.size() && members[at] != ',' && members[at] != ' ') ++at;
        name = members.substr(begin, at - begin);
    }
    return names;
}();

template <NamedEnum E>
constexpr auto kEnumMembers = [] {
    std::array<E, kEnumCount<E>> members{};
    for (std::size_t i = 0; i < members.size(); ++i) members[i] = static_cast<E>(i);
    return members;
}();

/// The member's name, or the number of a value that is no member.
template <NamedEnum E>
std::string EnumName(E value) {
    // A negative value becomes a huge index and so falls through to the number.
    const auto index = static_cast<std::size_t>(value);
    if (index < kEnumCount<E>) return std::string(kEnumNames<E>[index]);
    return std::to_string(static_cast<std::int32_t>(value));
}

template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    // The match is exact: case counts, and a blank around the name makes it fail.
    for (std::size_t i = 0; i < kEnumCount<E>; ++i) {
        if (kEnumNames<E>[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

} // namespace brimvale
