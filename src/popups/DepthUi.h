#pragma once

#include "popups/UiDepthPopup.h"

namespace brimvale {

class Button;

/// Goes on a popup's root, and closes it on a tap that nothing in the popup takes.
class DepthUi : public UiDepthPopup {
public:
    /// Also closes the popup; may be absent.
    Ref<Button> btn;

private:
    void Created() override;

    Ref<Button> _default;
};

} // namespace brimvale
