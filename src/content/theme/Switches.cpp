/*
 * Builds three switches in a row and stores each one's button and mark in the popup. Switch
 * derives the object names from the setting, so "BgmMute" yields "btnBgmMute" and "goIsBgmMute".
 * Nothing here sets whether a mark shows.
 */
#include "content/theme/Switches.h"

#include "content/theme/Buttons.h"
#include "screens/widgets/SettingsPopup.h"

namespace brimvale::theme {
namespace {

/// The mark is a grey face with a slash, laid over the mint one.
std::pair<Button&, SceneObject&> Switch(SceneObject& row, const std::string& setting, std::string_view icon,
                                        ETextKey name) {
    SceneObject& cell = Group(row, setting, Sized(124, 124));
    Button& button = IconButton(cell, "btn" + setting, icon, Tone::Mint, Top(0, 44, 96, 88));
    // As a child of the face, the mark sinks with the button when pressed.
    SceneObject& mark = Plate(*button.face, "goIs" + setting, "button_grey", Fill());
    Picture(mark, "Icon", icon, Fill(13), kWhite.Faded(0.6f));
    Picture(mark, "Slash", "icon_off", Fill(10));
    Caption(cell, "Name", name, Soft(19, kWhite), Bottom(0, 15, 124, 28));
    return {button, mark};
}

} // namespace

void SoundSwitches(SceneObject& parent, SettingsPopup& popup, const Box& box) {
    // Three cells of 124 and two gaps of 8 take 388 units, which sets the width the box needs.
    SceneObject& row = Row(parent, "Switches", box, 8);
    std::tie(popup.btnBgmMute, popup.goIsBgmMute) = Switch(row, "BgmMute", "icon_music", ETextKey::T_Dec_18);
    std::tie(popup.btnSoundMute, popup.goIsSoundMute) =
        Switch(row, "SoundMute", "icon_sound", ETextKey::T_Dec_19);
    std::tie(popup.btnVibrateOff, popup.goIsVibrateOff) =
        Switch(row, "VibrateOff", "icon_vibrate", ETextKey::T_Dec_20);
}

} // namespace brimvale::theme
