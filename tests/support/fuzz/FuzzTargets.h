#pragma once

#include <span>
#include <string_view>

// The readers of outside bytes that the fuzzers feed, and that the replay test feeds again with every case
// kept in tests/fixtures/fuzz. A reader may refuse its input with a std::exception; anything else that goes
// wrong, a crash, a sanitizer's report or a broken promise (which aborts), is a fault.
namespace brimvale::test {

struct FuzzTarget {
    std::string_view name;
    void (*feed)(std::string_view bytes);
};

std::span<const FuzzTarget> FuzzTargets();

/// Aborts for a name that names no target.
const FuzzTarget& FuzzTargetNamed(std::string_view name);

/// Ends the process with a message when a promise of the reader is broken.
void Require(bool holds, std::string_view promise);

// Each takes its first byte, where it has a choice to make, for the choice.
void FeedTableFile(std::string_view bytes);
void FeedSaveFile(std::string_view bytes);
void FeedEnvelope(std::string_view bytes);
void FeedRichText(std::string_view bytes);

} // namespace brimvale::test
