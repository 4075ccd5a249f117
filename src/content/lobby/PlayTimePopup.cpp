/*
 * Builds the popup of the play-time gift: a display with turning rays behind the prize, a line for
 * the remaining rewards and a claim button. The UiLobbyPlayTime component on the root gets links
 * to these parts.
 */
#include "content/lobby/LobbyParts.h"
#include "content/theme/Popup.h"
#include "engine/graphics/Animation.h"
#include "screens/lobby/UiLobbyPlayTime.h"

namespace brimvale::lobby {

using namespace theme;

void BuildPlayTimePopup(SceneObject& root) {
    const Dialog dialog = MakeDialog(root, "Label_PlayTimeTitle", {440, 480});
    auto& gift = root.Add<UiLobbyPlayTime>();
    gift.btnClose = CloseButton(dialog);
    // A press on the shade beside the dialog closes the popup too, through the component's own
    // Close.
    dialog.shade.onClick.Add(Bind<&UiLobbyPlayTime::Close>(gift));

    SceneObject& display = Plate(dialog.panel, "Display", "slot", Top(0, 190, 388, 264));
    const Box prize = Top(0, 108, 160, 160);
    SceneObject& rays = Picture(display, "Rays", "rays", Top(0, 108, 216, 216), kGold.Faded(0.55f)).Object();
    // One full turn at constant speed in 16 seconds ends where it began, so the loop shows no
    // jump.
    rays.Add<Animation>(TimeBase::Real).Rotation(rays, {{0, 0}, {16, -360, Ease::Linear}}).Looping();
    // Gold and gems share one box, centred on the rays.
    gift.goGold = Picture(display, "goGold", "shop_gold_small", prize).Object();
    gift.goGem = Picture(display, "goGem", "shop_gems_small", prize).Object();
    gift.tmpDesc = Label(display, "tmpDesc", Loud(36, kGold), Bottom(0, 38, 350, 52));

    gift.localizeRemainReward = Caption(dialog.panel, "localizeRemainReward", "Label_PlayTimeRemaining",
                                        Soft(21), Bottom(0, 130, 380, 32));
    gift.btnGetReward =
        TextButton(dialog.panel, "btnGetReward", ETextKey::Recive, Tone::Mint, Bottom(0, 66, 250, 76));
}

} // namespace brimvale::lobby
