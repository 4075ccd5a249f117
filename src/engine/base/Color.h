/*
 * Holds a colour and the arithmetic for fading and tinting it; nothing is clamped, so factors
 * above 1 can leave the range.
 */
#pragma once

#include <cstdint>

namespace brimvale {

/// A colour with straight alpha; each channel runs from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xff8000 gives 1, then 128 / 255 or about 0.502, then 0.
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color Faded(float opacity) const { return {r, g, b, a * opacity}; }
    // White leaves a colour unchanged.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kPureRed{1, 0, 0, 1};
inline constexpr Color kTransparent{1, 1, 1, 0};

} // namespace brimvale
