/*
 * Builds the popup that pauses a run, with its sound switches, a give-up button and a resume
 * button, and registers it by name. The widgets are stored in UiIngameSetting, which has to act on
 * them.
 */
#include "content/arena/WorldParts.h"
#include "content/theme/Popup.h"
#include "content/theme/Switches.h"
#include "engine/system/Resources.h"
#include "screens/arena/UiIngameSetting.h"

namespace brimvale::arena {
namespace {

using namespace theme;

void BuildPause(SceneObject& root) {
    auto& pause = root.Add<UiIngameSetting>();
    const Dialog dialog = MakeDialog(root, ETextKey::T_Ingame_1, {450, 330});
    SoundSwitches(dialog.panel, pause, Top(0, 126, 400, 130));

    SceneObject& buttons = Row(dialog.panel, "Buttons", Bottom(0, 74, 400, 78), 12);
    pause.btnGiveUp = TextButton(buttons, "btnGiveUp", ETextKey::Give_Up, Tone::Red, Sized(140, 78));
    pause.btnGiveUp->Object().SetActive(false);

    pause.btnClose = CloseButtons(dialog);
    // Resume joins the close buttons and so needs no handler of its own. It is appended after the
    // assignment, which would otherwise replace the list and lose it.
    pause.btnClose.emplace_back(
        TextButton(buttons, "btnResume", ETextKey::T_Ingame_2, Tone::Amber, Sized(250, 78)));
}

} // namespace

void RegisterPause() {
    Resources::Register("Prefab/Ui/IngamePopupSetting", BuildPause);
}

} // namespace brimvale::arena
