#pragma once

#include "engine/scene/Component.h"
#include "popups/IDepthUi.h"

namespace brimvale {

/// Closes its own object through the popup stack. Popups derive from it, or carry it for their buttons.
class UiDepthPopup : public Component, public IDepthUi {
public:
    void Close() override;
};

} // namespace brimvale
