#pragma once

#include <stdexcept>

namespace brimvale::UserData {

/// A stored text that is not the record it should be.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace brimvale::UserData
