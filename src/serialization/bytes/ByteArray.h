#pragma once

#include <string>

namespace brimvale {

/// Binary data, in the form that ReadFile gives and ReplaceFile takes.
using ByteArray = std::string;

} // namespace brimvale
