#pragma once

#include "engine/base/Fields.h"

#include <cstdint>

namespace brimvale {

/// Marks a record whose listed fields the object serializer stores. Each field is required, and its id is its
/// position in the list:
///
///     struct RowText {
///         std::string Key;
///         using Marks = SerializeAbleClass;
///         BRIMVALE_FIELDS(RowText, Key)
///     };
struct SerializeAbleClass {};

/// The marks of a record that has more to say than `SerializeAbleClass`. Naming the record keeps a derived
/// type from inheriting them.
///
///     using Marks = MarksOf<Shape, SerializeAbleClass, SerializeAbleFieldOptional<&Shape::name, 5>,
///                           ClassInheritance<Circle, 1>>;
template <class Owner, class... Mark>
struct MarksOf {};

/// Gives a listed field an id other than its position.
template <auto member, std::uint8_t index>
struct SerializeAbleField {
    static constexpr auto Member = member;
    static constexpr int Index = index;
    static constexpr bool kOptional = false;
};

/// As `SerializeAbleField`, for a field that a block may leave out.
template <auto member, std::uint8_t index>
struct SerializeAbleFieldOptional : SerializeAbleField<member, index> {
    static constexpr bool kOptional = true;
};

/// On a base record: names one derived record and the index by which blocks refer to it. A value that may be
/// of either type is held as a `std::unique_ptr` to the base, which needs a virtual destructor.
template <class Derived, std::uint8_t index>
struct ClassInheritance {
    using InheritanceType = Derived;
    static constexpr int Index = index;
};

/// On a derived record: names its nearest marked base, whose fields are stored before its own.
template <class Base>
struct DerivedFrom {
    using BaseType = Base;
};

} // namespace brimvale
