#pragma once

#include "content/theme/Buttons.h"

namespace brimvale::theme {

/// The parts of a violet panel with a title plate on its upper edge.
struct Dialog {
    /// Covers and dims the screen around the panel; it does nothing until it is wired.
    Button& shade;
    /// Swallows presses. Its top 48 units lie under the title plate.
    SceneObject& panel;
    LocalizeText& title;
};

/// Fills the screen with the root, dims what is behind it, and eases a panel in with a soft sound.
Dialog MakeDialog(SceneObject& root, TextKey title, Vec2 size);

/// The red "btnClose" on the panel's corner.
Button& CloseButton(const Dialog& dialog);

/// The red close button and the shade, for a popup's list of close buttons.
std::vector<Ref<Button>> CloseButtons(const Dialog& dialog);

} // namespace brimvale::theme
