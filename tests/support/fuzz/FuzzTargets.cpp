/*
 * Ties the name of each fuzz target to the function that feeds it, and looks targets up in that
 * table. A name not found and a broken promise both print to stderr and abort, which no catch of
 * std::exception in a target can swallow.
 */
#include "support/fuzz/FuzzTargets.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace brimvale::test {
namespace {

constexpr std::array kTargets{
    FuzzTarget{"tables", FeedTableFile},
    FuzzTarget{"saves", FeedSaveFile},
    FuzzTarget{"envelope", FeedEnvelope},
    FuzzTarget{"richtext", FeedRichText},
};

} // namespace

std::span<const FuzzTarget> FuzzTargets() {
    return kTargets;
}

const FuzzTarget& FuzzTargetNamed(std::string_view name) {
    for (const FuzzTarget& target : kTargets) {
        if (target.name == name) return target;
    }
    std::fprintf(stderr, "no fuzz target is named %.*s\n", static_cast<int>(name.size()), name.data());
    std::abort();
}

void Require(bool holds, std::string_view promise) {
    if (holds) return;
    std::fprintf(stderr, "broken: %.*s\n", static_cast<int>(promise.size()), promise.data());
    std::abort();
}

} // namespace brimvale::test
