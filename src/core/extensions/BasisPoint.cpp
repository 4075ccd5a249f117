/*
 * Does arithmetic on numbers held as ten-thousandths in 64 bits. Whole-number operations widen to
 * 128 bits, so that no intermediate result overflows, and come back through FromWide, which
 * clamps. Operations with a double go through Truncated, which cuts the fraction first.
 */
#include "core/extensions/BasisPoint.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Numbers.h"

namespace brimvale::Tulmin::Extensions {
namespace {

/// Holds the product of any two values.
using Wide = __int128;

template <class T>
T Clamped(Wide number) {
    return static_cast<T>(
        std::clamp<Wide>(number, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

BasisPoint FromWide(Wide value) {
    return {Clamped<std::int64_t>(value)};
}

std::int64_t Truncated(double number) {
    return RoundHalfToEven(std::trunc(number));
}

} // namespace

BasisPoint ToBasisPoint(std::int64_t number) {
    return FromWide(Wide{number} * BasisPoint::kOne);
}

BasisPoint ToBasisPoint(double number) {
    return {Truncated(number * BasisPoint::kOne)};
}

float ToFloat(BasisPoint number) {
    return static_cast<float>(number.value) * 0.0001f;
}

double ToDouble(BasisPoint number) {
    return static_cast<double>(number.value) * 0.0001;
}

int ToInt(BasisPoint number) {
    return Clamped<int>(ToLong(number));
}

std::int64_t ToLong(BasisPoint number) {
    return Truncated(ToFloat(number));
}

BasisPoint operator+(BasisPoint a, BasisPoint b) {
    return FromWide(Wide{a.value} + b.value);
}

BasisPoint operator-(BasisPoint a, BasisPoint b) {
    return FromWide(Wide{a.value} - b.value);
}

// Both operands carry the scale, so it is divided out once: 1.5 * 0.5 is 15000 * 5000 / 10000 =
// 7500.
BasisPoint operator*(BasisPoint a, BasisPoint b) {
    return FromWide(Wide{a.value} * b.value / BasisPoint::kOne);
}

BasisPoint operator*(BasisPoint a, double factor) {
    return {Truncated(static_cast<double>(a.value) * factor)};
}

// Scaling the dividend first keeps four decimals: 1 / 3 is 10000 * 10000 / 30000 = 3333, which
// stands for 0.3333.
BasisPoint operator/(BasisPoint a, BasisPoint b) {
    return b.value == 0 ? BasisPoint{} : FromWide(Wide{a.value} * BasisPoint::kOne / b.value);
}

BasisPoint operator/(BasisPoint a, double divisor) {
    return {Truncated(static_cast<double>(a.value) / divisor)};
}

} // namespace brimvale::Tulmin::Extensions
