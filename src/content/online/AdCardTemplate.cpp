/*
 * Builds the full-screen card that stands in for an advertisement, in a rewarded and an
 * interstitial form. AdCard receives the progress bar, the countdown, the group for the finished
 * state and two buttons, while this code decides only the layout and the wording. The countdown
 * and the finished group are separate objects, so that one can give way to the other.
 */
#include "content/online/ServiceScreens.h"
#include "content/theme/Buttons.h"
#include "engine/graphics/Animation.h"
#include "engine/ui/Canvas.h"
#include "services/local/AdCard.h"

namespace brimvale {

using namespace theme;

void BuildAdCard(SceneObject& root, AdFormat format) {
    const bool rewarded = format == AdFormat::Rewarded;
    root.Add<Canvas>(kServiceSortOrder);
    auto& card = root.Add<AdCard>(format);

    // Covers the whole screen and takes touches, so that presses beside the card do not reach the
    // game.
    Plate(root, "Cover", "white", Fill(), kNight).Add<Touchable>();
    SceneObject& column = Group(root, "Column", kPortraitColumn);
    Picture(column, "Glow", "glow", Middle(0, 40, 900, 900), kViolet.Faded(0.55f));

    SceneObject& panel = Plate(column, "Panel", "panel", Middle(0, 50, 460, 480));
    Caption(panel, "Title", "Label_AdTitle", Loud(38), Top(0, 58, 400, 56));
    Picture(panel, "Rays", "rays", Middle(0, 14, 330, 330), kGold.Faded(0.3f));
    SceneObject& icon = Picture(panel, "Icon", "icon_ad", Middle(0, 14, 170, 170)).Object();
    icon.Add<Animation>(TimeBase::Real).Scale(icon, {{0, 1}, {0.7f, 1.07f}, {1.4f, 1}}).Looping();
    Caption(panel, "Note", "Label_AdPlaceholder", Soft(21).Wrapped(), Bottom(0, 66, 390, 72));

    card.progress = Bar(column, "progress", kMint, Middle(0, -232, 420, 26));
    const Box status = Middle(0, -286, 420, 52);
    LocalizeText& countdown =
        Caption(column, "goCounting", rewarded ? "Label_AdRewardIn" : "Label_AdCloseIn", Loud(28), status);
    card.goCounting = countdown.Object();
    // Holds a reference to the caption, so it may be called only while that caption exists. Both
    // belong to the tree under root.
    card.showSecondsLeft = [&countdown](int seconds) { countdown.SetParams({std::to_string(seconds)}); };

    // Once the wait is over the way out is a large button, and not only the small one in the corner.
    card.goFinished = Group(column, "goFinished");
    if (rewarded) Caption(*card.goFinished, "Earned", "Label_AdRewardEarned", Loud(28, kGold), status);
    // A rewarded card has the line about the reward at -286, so its button goes below it, at -364.
    // Without that line the button moves up to -310.
    card.btnContinue =
        TextButton(*card.goFinished, "btnContinue", rewarded ? TextKey(ETextKey::Recive) : "Label_Close",
                   Tone::Mint, Middle(0, rewarded ? -364 : -310, 260, 76));
    card.btnClose = IconButton(column, "btnClose", "icon_close", Tone::Red, TopRight(48, 48, 56, 56));
}

} // namespace brimvale
