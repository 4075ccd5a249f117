#pragma once

namespace brimvale {

/// A popup. The back key destroys it without calling Close, so its clean-up belongs in Destroyed.
class IDepthUi {
public:
    virtual void Close() = 0;

protected:
    ~IDepthUi() = default;
};

} // namespace brimvale
