#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

namespace brimvale {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}

/// The unit vector, or zero for a vector too short to have a direction.
inline Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

/// Euler angles are degrees, and apply about z, then x, then y.
Quat FromEuler(Vec3 degrees);

/// Each angle comes back in 0..360.
Vec3 ToEuler(Quat rotation);

/// An axis-aligned rectangle; y points up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

} // namespace brimvale
