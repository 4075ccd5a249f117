#pragma once

namespace brimvale::Tulmin::Extensions {

constexpr int SwapBoolAndInt(bool value) {
    return value ? 1 : 0;
}

/// True exactly for 1.
constexpr bool SwapBoolAndInt(int value) {
    return value == 1;
}

} // namespace brimvale::Tulmin::Extensions
