#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "serialization/RecordMarks.h"
#include "serialization/TypeList.h"

namespace brimvale::TypeHelper {

/// A holder that may be empty.
template <class T>
concept MayBeAbsent = kIsInstanceOf<T, std::optional> || kIsInstanceOf<T, std::unique_ptr>;

template <class T>
struct RemoveOptional : std::type_identity<T> {};

template <class T>
struct RemoveOptional<std::optional<T>> : std::type_identity<T> {};

template <class T>
using WithoutOptional = typename RemoveOptional<T>::type;

/// An optional plain value. Texts, records and collections can be absent without such a wrapper's help.
template <class T>
concept IsNullable = kIsInstanceOf<T, std::optional> && std::is_trivially_copyable_v<WithoutOptional<T>> &&
    !RecordMarks::Marked<WithoutOptional<T>>;

/// The wrapped type, or void for a type that is not nullable.
template <class T>
using GetNullableUnderlyingType = std::conditional_t<IsNullable<T>, WithoutOptional<T>, void>;

/// The type as it is written in source, for messages.
std::string FullName(const std::type_info& type);

} // namespace brimvale::TypeHelper
