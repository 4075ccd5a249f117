#pragma once

namespace brimvale {

/// A screen that the popup stack redraws when the language changes.
class IUiCaller {
public:
    virtual void UpdateUi() = 0;

protected:
    ~IUiCaller() = default;
};

} // namespace brimvale
