#pragma once

#include <cstdint>

namespace brimvale::bench {

/// How many times operator new has run in this process, on any thread.
std::uint64_t Allocations();

} // namespace brimvale::bench
