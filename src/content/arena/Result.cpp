/*
 * Builds the window that ends a run and leaves it hidden. BuildResult creates the root, lets small
 * helpers lay out the portrait, details, earnings and buttons, and stores the labels in UiResult,
 * whose handlers the two lower buttons call. ResultMood sits on the same root and keeps the two
 * parts that depend on how the run went, asking MainController about them whenever it is enabled.
 */
#include "content/arena/Hud.h"
#include "content/theme/Popup.h"
#include "core/GameManager.h"
#include "engine/graphics/Animation.h"
#include "gameplay/run/MainController.h"
#include "screens/arena/UiResult.h"
#include "screens/widgets/UiPlayerSkinImage.h"

namespace brimvale::arena {
namespace {

using namespace theme;

/// Each time the result shows: rays only for a goal that was met, and a dimmed revive once none is left.
class ResultMood : public Component {
public:
    Ref<SceneObject> rays;
    Ref<Button> revive;

private:
    // This cannot be settled while building, since the window is made before the run has an
    // outcome and may show again after a revive.
    void Enabled() override {
        const MainController& run = GameManager::Instance().MainController();
        rays->SetActive(run.IsMissionComplete());
        revive->SetInteractable(run.IsEnableRevive());
    }
};

/// Returns the rays behind the player's skin.
SceneObject& BuildPortrait(SceneObject& panel) {
    SceneObject& rays = Picture(panel, "Rays", "rays", Top(0, 140, 220, 220), kGold.Faded(0.55f)).Object();
    // One full turn takes 24 seconds. Because -360 looks the same as 0 and the easing is linear,
    // the loop has no visible seam. Real time keeps it turning whatever the game's clock does.
    rays.Add<Animation>(TimeBase::Real).Rotation(rays, {{0, 0}, {24, -360, Ease::Linear}}).Looping();
    Image& skin = Picture(panel, "imgSkin", "", Top(0, 124, 164, 164));
    skin.Object().Add<UiPlayerSkinImage>().imgSkin = skin;
    return rays;
}

Text& Detail(SceneObject& row, std::string name, TextKey label) {
    // The given name goes to the value, which the caller keeps, and not to this plate. Of its 194
    // units the caption's box ends at 104 and the value's starts at 106, so the two do not meet.
    SceneObject& slot = Plate(row, "Detail", "slot", Sized(194, 48));
    Caption(slot, "Name", std::move(label), Soft(18).Left(), Fill(16, 0, 90, 0));
    return Label(slot, std::move(name), Soft(22, kGold).Right(), Fill(106, 0, 16, 0));
}

Text& Earning(SceneObject& row, std::string name, std::string_view icon) {
    SceneObject& card = Plate(row, "Earning", "card", Sized(194, 78));
    Picture(card, "Icon", icon, Left(40, 0, 52, 52));
    return Label(card, std::move(name), Inked(30), Fill(70, 8, 12, 8));
}

Button& BuildRevive(SceneObject& row, UiResult& result) {
    Button& button = PushButton(row, "OnClickRetry", Tone::Mint, Sized(194, 84));
    button.onClick.Add(Bind<&UiResult::OnClickRetry>(result));
    Picture(*button.face, "Icon", "icon_ad", Left(40, 0, 48, 48));
    Caption(*button.face, "Caption", ETextKey::T_Ingame_3, Loud(26), Fill(68, 32, 14, 8));
    // Besides returning the button, the helper sets this field of the result itself.
    result.tmpReviveCount = Label(*button.face, "tmpReviveCount", Loud(18), Fill(68, 8, 14, 44));
    return button;
}

} // namespace

UiResult& BuildResult(SceneObject& canvas) {
    SceneObject& root = canvas.AddChild("uiResult");
    // Comes before the components are added, as ResultMood would otherwise be enabled while its
    // rays and revive are still unset.
    root.SetActive(false);
    auto& result = root.Add<UiResult>();
    auto& mood = root.Add<ResultMood>();
    const Dialog dialog = MakeDialog(root, "Label_Result", {460, 610});
    dialog.title.Object().SetName("Heading");
    SceneObject& panel = dialog.panel;

    mood.rays = BuildPortrait(panel);
    result.localizeTitle = Caption(panel, "localizeTitle", {}, Loud(26, kGold), Top(0, 228, 400, 40));
    result.localizeSurviveTime = Caption(panel, "localizeSurviveTime", {}, Loud(56), Top(0, 282, 400, 76));

    // Two slots of 194 and a gap of 12 fill the 400 units exactly. The earnings and the buttons
    // below use the same widths and so line up with them.
    SceneObject& details = Row(panel, "Details", Top(0, 354, 400, 48), 12);
    result.tmpDifficult = Detail(details, "tmpDifficult", "Label_Mode");
    result.tmpResultBonus = Detail(details, "tmpResultBonus", ETextKey::T_Ingame_6);

    SceneObject& earnings = Row(panel, "Earnings", Top(0, 429, 400, 78), 12);
    result.tmpResult = Earning(earnings, "tmpResult", "icon_gold");
    result.tmpSubScore = Earning(earnings, "tmpSubScore", "icon_gem");

    SceneObject& buttons = Row(panel, "Buttons", Bottom(0, 76, 400, 84), 12);
    mood.revive = BuildRevive(buttons, result);
    TextButton(buttons, "OnClickFinished", ETextKey::T_Ingame_4, Tone::Amber, Sized(194, 84))
        .onClick.Add(Bind<&UiResult::OnClickFinished>(result));
    return result;
}

} // namespace brimvale::arena
