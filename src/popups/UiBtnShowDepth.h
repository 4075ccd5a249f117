#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brimvale {

class Button;

/// Makes its object a button that opens a popup.
class UiBtnShowDepth : public Component {
public:
    /// The popup's template name.
    std::string popupPath;

    /// The button on its own object, which it adds if there is none.
    Ref<Button> btn;

    void OnClick();

private:
    void Created() override;
};

} // namespace brimvale
