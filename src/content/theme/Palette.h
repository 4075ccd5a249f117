#pragma once

#include "engine/base/Color.h"

namespace brimvale::theme {

inline constexpr Color kInk = Color::Hex(0x1d1638);
inline constexpr Color kNight = Color::Hex(0x0e0a22);
inline constexpr Color kDusk = Color::Hex(0x342870);
inline constexpr Color kViolet = Color::Hex(0x5b4aa8);
inline constexpr Color kLilac = Color::Hex(0xd9ceff);
inline constexpr Color kCream = Color::Hex(0xfff6df);
inline constexpr Color kAmber = Color::Hex(0xffb53e);
inline constexpr Color kGold = Color::Hex(0xffd45c);
inline constexpr Color kMint = Color::Hex(0x3fd49c);
inline constexpr Color kDanger = Color::Hex(0xff4d6a);

/// Behind text that stands on artwork.
inline constexpr Color kSmoke = kInk.Faded(0.62f);

/// A button's colour: amber for the main action, mint to confirm, red to close, grey for what is used up.
enum class Tone { Violet, Amber, Mint, Red, Grey };

} // namespace brimvale::theme
