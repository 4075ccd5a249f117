#pragma once

#include "content/theme/Box.h"

namespace brimvale {
class SceneObject;
class SettingsPopup;
} // namespace brimvale

namespace brimvale::theme {

/// The music, sound and vibration switches side by side, wired to the popup. They need 400 x 130 units.
void SoundSwitches(SceneObject& parent, SettingsPopup& popup, const Box& box);

} // namespace brimvale::theme
