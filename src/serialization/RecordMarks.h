#pragma once

#include <tuple>
#include <type_traits>

#include "serialization/Attributes.h"
#include "serialization/TypeList.h"

// What a record's marks say.
namespace brimvale::RecordMarks {

template <class T, class FieldTuple>
inline constexpr bool kOwnsAField = false;

template <class T, class... Owner, class... Value>
inline constexpr bool kOwnsAField<T, std::tuple<Field<Owner, Value>...>> = (std::is_same_v<T, Owner> || ...);

/// False for a type that only inherits a list.
template <class T>
concept ListsOwnFields = Record<T> && kOwnsAField<T, decltype(T::Fields())>;

template <class T, class Marks>
struct Declared : TypeList<> {};

template <ListsOwnFields T>
struct Declared<T, SerializeAbleClass> : TypeList<SerializeAbleClass> {};

template <class T, class... Mark>
struct Declared<T, MarksOf<T, Mark...>> : TypeList<Mark...> {};

/// The marks on the type itself, without those of its bases.
template <class T>
using Own = Declared<T, typename T::Marks>;

template <class T>
concept Marked = Own<T>::template Contains<SerializeAbleClass>;

template <class... Mark>
struct FindBase : std::type_identity<void> {};

template <class Base, class... Rest>
struct FindBase<DerivedFrom<Base>, Rest...> : std::type_identity<Base> {};

template <class Other, class... Rest>
struct FindBase<Other, Rest...> : FindBase<Rest...> {};

template <class... Mark>
FindBase<Mark...> FindBaseIn(TypeList<Mark...>);

/// The nearest marked base, or void.
template <class T>
using BaseOf = typename decltype(FindBaseIn(Own<T>{}))::type;

template <class T>
concept HasBase = !std::is_void_v<BaseOf<T>>;

template <class T>
struct Root : std::type_identity<T> {};

template <HasBase T>
struct Root<T> : Root<BaseOf<T>> {};

/// The top-most marked base, or the type itself.
template <class T>
using RootOf = typename Root<T>::type;

/// Calls visit(std::type_identity<Derived>, index) for each of the type's `ClassInheritance` marks.
template <class T, class Visitor>
constexpr void ForEachInheritance(Visitor&& visit) {
    Own<T>::ForEach([&]<class Mark>(std::type_identity<Mark>) {
        if constexpr (requires { typename Mark::InheritanceType; }) {
            using Derived = typename Mark::InheritanceType;
            static_assert(std::is_same_v<BaseOf<Derived>, T>, "A derived record needs DerivedFrom<Base>");
            visit(std::type_identity<Derived>{}, Mark::Index);
        }
    });
}

} // namespace brimvale::RecordMarks
