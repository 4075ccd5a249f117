/*
 * Passes each input that libFuzzer makes to one target, whose name is looked up on the first call
 * only.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "support/fuzz/FuzzTargets.h"

// One fuzzer a target: BRIMVALE_FUZZ_TARGET names which.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto feed = brimvale::test::FuzzTargetNamed(BRIMVALE_FUZZ_TARGET).feed;
    feed(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
