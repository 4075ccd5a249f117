/*
 * Turns a cloud value into text by formatting whichever alternative it holds.
 */
#include "services/CloudStore.h"

#include <fmt/core.h>

namespace brimvale {

std::string AsText(const CloudValue& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

} // namespace brimvale
