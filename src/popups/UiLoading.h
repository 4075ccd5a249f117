#pragma once

#include "popups/UiDepthPopup.h"

namespace brimvale {

/// The overlay that covers the screen during a wait. Each caller opens, and closes, its own.
class UiLoading : public UiDepthPopup {
public:
    /// Keep it as a Ref and test that before Close: the back key or a scene change may take it first.
    static UiLoading& ShowUiLoading();
};

/// Shows the loading overlay for as long as it lives, however the wait ends.
class ScopedLoading {
public:
    ScopedLoading() : _overlay(UiLoading::ShowUiLoading()) {}
    ScopedLoading(const ScopedLoading&) = delete;
    ScopedLoading& operator=(const ScopedLoading&) = delete;
    ~ScopedLoading() {
        if (_overlay) _overlay->Close();
    }

private:
    Ref<UiLoading> _overlay;
};

} // namespace brimvale
