#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "serialization/TypeList.h"
#include "serialization/bytes/InlineValues.h"

namespace brimvale {

struct PrimitiveTypeMatcher {
    using TypeHashSet = TypeList<std::uint8_t, bool, std::int16_t, std::int32_t, std::int64_t, std::uint16_t,
                                 std::uint32_t, std::uint64_t, float, double, Decimal, char16_t, std::string,
                                 Color, Color32, Vec2, Vec3, Vec4, Quat, Matrix4x4, Plane, Ray, Rect>;
};

/// A value that is stored as its bytes alone, with no flag or length around it. A text can say by itself that
/// it is absent, so an optional text is one too.
template <class T>
concept InlineKind =
    PrimitiveTypeMatcher::TypeHashSet::Contains<T> || std::is_same_v<T, std::optional<std::string>>;

} // namespace brimvale
