#pragma once

#include <concepts>
#include <cstdint>

namespace brimvale::Tulmin::Extensions {

/// A fixed-point number. What does not fit is cut toward zero, and results stop at the ends of its range.
struct BasisPoint {
    static constexpr std::int64_t kOne = 10'000;

    std::int64_t value = 0; // ten-thousandths

    bool operator==(const BasisPoint&) const = default;
};

BasisPoint ToBasisPoint(std::int64_t number);
BasisPoint ToBasisPoint(double number);
inline BasisPoint ToBasisPoint(int number) {
    return ToBasisPoint(std::int64_t{number});
}

float ToFloat(BasisPoint number);
double ToDouble(BasisPoint number);

// These two go through single precision.
int ToInt(BasisPoint number);
std::int64_t ToLong(BasisPoint number);

BasisPoint operator+(BasisPoint a, BasisPoint b);
BasisPoint operator-(BasisPoint a, BasisPoint b);
BasisPoint operator*(BasisPoint a, BasisPoint b);
BasisPoint operator*(BasisPoint a, double factor);

/// Zero when b is.
BasisPoint operator/(BasisPoint a, BasisPoint b);
BasisPoint operator/(BasisPoint a, double divisor);

template <class T>
concept PlainNumber = std::signed_integral<T> || std::floating_point<T>;

BasisPoint operator+(BasisPoint a, PlainNumber auto number) {
    return a + ToBasisPoint(number);
}

BasisPoint operator-(BasisPoint a, PlainNumber auto number) {
    return a - ToBasisPoint(number);
}

} // namespace brimvale::Tulmin::Extensions
