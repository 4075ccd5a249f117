#pragma once

#include <glm/ext/matrix_float4x4.hpp>

#include <bit>
#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

// The inline kinds that the engine has no type for.
namespace brimvale {

/// A 96-bit integer, divided by a power of ten.
struct Decimal {
    std::int32_t low = 0, middle = 0, high = 0;
    std::int32_t flags = 0; // the power in bits 16 to 23, the sign in bit 31

    bool operator==(const Decimal&) const = default;
};

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color32&) const = default;
};

using Matrix4x4 = glm::mat4;

struct Plane {
    Vec3 normal{0};
    float distance = 0;

    bool operator==(const Plane&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0};

    bool operator==(const Ray&) const = default;
};

/// A floating-point number's bits as an integer, and back.
template <class Real, class Bits>
struct RealBits {
    static Bits ToBits(Real value) { return std::bit_cast<Bits>(value); }
    static Real FromBits(Bits bits) { return std::bit_cast<Real>(bits); }
};

using UIntFloat = RealBits<float, std::uint32_t>;
using LongDouble = RealBits<double, std::uint64_t>;

} // namespace brimvale
