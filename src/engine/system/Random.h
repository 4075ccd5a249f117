#pragma once

#include <cstdint>

/// The game's random source: the same numbers for the same seed, on every machine.
namespace brimvale::Random {

void Seed(std::uint64_t seed);

/// From min up to, but not including, max; min when there is nothing between.
int Range(int min, int max);

/// From min to max, both included.
float Range(float min, float max);

/// Any one element; an empty list is a failure.
template <class List>
const auto& Pick(const List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
}

} // namespace brimvale::Random
