#pragma once

#include <stdexcept>

namespace brimvale {

/// A value that cannot be written, or bytes that cannot be read.
class SerializerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace brimvale
