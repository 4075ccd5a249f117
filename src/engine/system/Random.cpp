#include "engine/system/Random.h"

#include <cmath>
#include <random>

// The standard distributions differ between libraries, so the ranges are cut from the generator's bits here.
namespace brimvale::Random {
namespace {

std::mt19937_64 generator;

} // namespace

void Seed(std::uint64_t seed) {
    generator.seed(seed);
}

int Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(generator() % span));
}

float Range(float min, float max) {
    constexpr std::uint64_t kLargest = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(generator() & kLargest) / kLargest);
}

} // namespace brimvale::Random
