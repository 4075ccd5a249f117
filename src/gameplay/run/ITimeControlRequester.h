#pragma once

namespace brimvale {

/// Marks whatever may ask TimeConroller for a time scale.
class ITimeControlRequester {
public:
    virtual ~ITimeControlRequester() = default;
};

} // namespace brimvale
