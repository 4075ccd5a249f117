/*
 * Builds the artifact screens of the lobby: the list with its three draw buttons, the popup that
 * reveals a draw, the level-up popup and the cell the list is filled with. Each builder adds the
 * screen's component to the root, lays out the widgets and stores them in that component's fields,
 * so no click is handled here. The three popups also hand over a list of buttons that close them.
 * Nothing is built until one of the names registered at the end is asked for.
 */
#include "content/lobby/Panels.h"
#include "core/sound/AnimationEventCaller.h"
#include "engine/audio/AudioClip.h"
#include "engine/graphics/Animation.h"
#include "engine/system/Resources.h"
#include "progression/tutorial/TutorialAbleObject.h"
#include "screens/lobby/UiArtifactCell.h"
#include "screens/lobby/UiLobbyArtifact.h"
#include "screens/lobby/UiLobbyArtifactUpgrade.h"
#include "screens/lobby/UiLobbyGacha.h"

namespace brimvale::lobby {
namespace {

using namespace theme;

// Shared by the panel, which asks for its cells by this name, and the registration below, so that
// the two cannot drift apart.
constexpr std::string_view kArtifactCell = "Prefab/Ui/ArtifactCell";

void BuildArtifactCell(SceneObject& root) {
    auto& cell = root.Add<UiArtifactCell>();
    Place(root, Sized(104, 136));
    cell.btn = root.Add<Button>();
    Plate(root, "Card", "card", Fill());
    SceneObject& slot = Plate(root, "Slot", "slot", Top(0, 44, 80, 76), kDusk);
    cell.imgIcon = Picture(slot, "imgIcon", "", Fill(6));
    // Whatever its name suggests, this is the lock's cover: a dark sheet with a padlock on it. It
    // is added after the icon, so it lies over it.
    cell.goIsOwn = Plate(slot, "goIsOwn", "rounded", Fill(), kInk.Faded(0.6f));
    Picture(*cell.goIsOwn, "Icon", "icon_lock", Middle(0, 0, 32, 32));
    cell.tmpLv = Label(root, "tmpLv", Inked(19), Top(0, 97, 96, 24));
    cell.slider = Bar(root, "slider", kMint, Bottom(0, 14, 88, 16));
    // The negative insets let the text reach 2 units past the bar above and below, which gives it
    // 20 units on a bar of 16.
    cell.tmpProgress = Label(cell.slider->Object(), "tmpProgress", Loud(13), Fill(0, -2, 0, -2));
}

/// A draw's button: what it costs beside its icon, and how many of it are left today.
Button& DrawButton(SceneObject& row, std::string name, std::string_view icon, ETextKey title, Tone tone) {
    // Just the icon and the title are made here. Each caller adds its own count to the face,
    // because the three counts belong to different fields of the panel.
    Button& button = PushButton(row, std::move(name), tone, Sized(142, 118));
    Picture(*button.face, "Icon", icon, Top(0, 30, 44, 44));
    Caption(*button.face, "Caption", title, Loud(19), Top(0, 70, 132, 28));
    return button;
}

void BuildArtifactPanel(SceneObject& root) {
    auto& panel = root.Add<UiLobbyArtifact>();
    const Dialog dialog = MakeDialog(root, ETextKey::T_Dec_5, {500, 740});
    panel.btnClose = CloseButtons(dialog);
    panel.cellTemplate = kArtifactCell;
    panel.stepKeys = {"artifact_cell"};

    // Four cells of 104 and three gaps of 8 need 440 units, and the insets of 16 leave 468 of the
    // dialog's 500. A wider cell has to stay within that.
    panel.Content = List(dialog.panel, "Content", Fill(16, 214, 16, 62), 8, 4);
    Caption(dialog.panel, "Rates", ETextKey::GachaRate_Desc, Soft(17, kCream).Wrapped(),
            Bottom(0, 180, 440, 44));

    // Three buttons of 142 and two gaps of 12 fill the 450 units exactly.
    SceneObject& draws = Row(dialog.panel, "Draws", Bottom(0, 88, 450, 118), 12);
    Button& ads = DrawButton(draws, "btnAds", "icon_ad", ETextKey::T_BuyRoll, Tone::Violet);
    panel.tmpDailyAdsCount = Label(*ads.face, "tmpDailyAdsCount", Soft(18), Bottom(0, 14, 120, 24));
    Button& gold = DrawButton(draws, "btnGold", "icon_draw_gold", ETextKey::T_BuyRoll_D, Tone::Amber);
    SceneObject& price = Group(*gold.face, "Price", Top(0, 30, 120, 40));
    panel.tmpDailyNeedGold = Label(price, "tmpDailyNeedGold", Loud(20, kWhite).Left(), Fill(44, 0, 0, 0));
    Picture(price, "Coin", "icon_gold", Left(26, 0, 30, 30));
    // The price and its coin stand where DrawButton put its icon, so that icon has to go. It is
    // found by the name it was given there, and the coin is named differently so that the search
    // cannot hit it.
    gold.face->Find("Icon")->SetActive(false);
    panel.tmpDailyGoldCount = Label(*gold.face, "tmpDailyGoldCount", Soft(18, kInk), Bottom(0, 14, 120, 24));
    Button& key = DrawButton(draws, "btnKey", "icon_key", ETextKey::T_BuyRoll_D2, Tone::Mint);
    panel.tmpKeyCount = Label(*key.face, "tmpKeyCount", Soft(18, kInk), Bottom(0, 14, 120, 24));
    panel.btnAds = ads;
    panel.btnGold = gold;
    panel.btnKey = key;

    auto& tutorial = Group(dialog.panel, "tutorial").Add<TutorialAbleObject>();
    tutorial.tutorialKey = "artifact";
    panel.tutorial = tutorial;
}

void BuildDrawResult(SceneObject& root) {
    auto& popup = root.Add<UiLobbyGacha>();
    const Dialog dialog = MakeDialog(root, ETextKey::T_Dec_25, {420, 470});
    SceneObject& display = Plate(dialog.panel, "Display", "slot", Top(0, 180, 340, 230), kDusk);
    SceneObject& rays = Picture(display, "Rays", "rays", Middle(0, 0, 250, 250), kGold.Faded(0.55f)).Object();
    // Turns once in 16 seconds, and ends on an angle that looks like the start, so the loop does
    // not jump.
    rays.Add<Animation>(TimeBase::Real).Rotation(rays, {{0, 0}, {16, -360, Ease::Linear}}).Looping();
    popup.imgIcon = Picture(display, "imgIcon", "", Middle(0, 0, 150, 150));
    // The prize pops out of the rays with its chime once the panel has eased in.
    auto& sounds = root.Require<AnimationEventCaller>();
    sounds.clip2 = Resources::Load<AudioClip>("Sound/Draw_Reveal");
    // The second key at 0.2 holds the prize at nothing until then; without it, growth would begin
    // at once. From there it springs to full size by 0.45, and the call at 0.2 falls on the moment
    // it starts to show.
    display.Add<Animation>(TimeBase::Real)
        .Scale(popup.imgIcon->Object(), {{0, 0}, {0.2f, 0}, {0.45f, 1, Ease::Overshoot}})
        .At(0.2f, Delegate<>(Bind<&AnimationEventCaller::Apply2>(sounds)));

    SceneObject& buttons = Row(dialog.panel, "Buttons", Bottom(0, 60, 380, 70), 14);
    Button& done = TextButton(buttons, "btnOk", ETextKey::OK, Tone::Violet, Sized(170, 70));
    // The button sits in a group of its own size, and the popup gets both, so the offer can be
    // switched as a whole apart from the button in it. Together with the 170 of the other button
    // and the gap of 14 it takes 374 of 380 units.
    popup.goMore = Group(buttons, "goMore", Sized(190, 70));
    popup.btnCallback =
        TextButton(*popup.goMore, "btnCallback", ETextKey::T_Dec_24, Tone::Amber, Sized(190, 70));
    popup.btnClose = CloseButtons(dialog);
    // Added after the assignment, which would have replaced the list. It makes the OK button close
    // the popup like the dialog's own close buttons.
    popup.btnClose.emplace_back(done);
}

void BuildLevelUp(SceneObject& root) {
    auto& popup = root.Add<UiLobbyArtifactUpgrade>();
    const Dialog dialog = MakeDialog(root, ETextKey::T_Upgrade, {460, 620});
    popup.btnClose = CloseButtons(dialog);

    SceneObject& display = Plate(dialog.panel, "Display", "slot", Top(0, 150, 180, 150), kDusk);
    popup.imgIcon = Picture(display, "imgIcon", "", Fill(12));
    // The arrows mirror each other around the display. It ends 90 units from the middle and their
    // inner edges lie at 134, which leaves 44 free on each side.
    popup.btnLeft =
        IconButton(dialog.panel, "btnLeft", "icon_arrow_left", Tone::Violet, Top(-164, 150, 60, 66));
    popup.btnRight =
        IconButton(dialog.panel, "btnRight", "icon_arrow_right", Tone::Violet, Top(164, 150, 60, 66));

    popup.tmpName = Label(dialog.panel, "tmpName", Loud(30), Top(0, 256, 400, 42));
    popup.tmpLv = Label(dialog.panel, "tmpLv", Soft(22, kGold), Top(0, 294, 400, 30));
    popup.slider = Bar(dialog.panel, "slider", kMint, Top(0, 330, 320, 24));
    popup.tmpProgress = Label(popup.slider->Object(), "tmpProgress", Loud(17), Fill(0, -2, 0, -2));
    // A dark inset, on which the yellow of the growth per level reads.
    SceneObject& card = Plate(dialog.panel, "Card", "slot", Top(0, 410, 400, 100));
    popup.tmpDesc = Label(card, "tmpDesc", Soft(21, kCream).Wrapped(), Fill(16, 8, 16, 8));

    Button& upgrade = PushButton(dialog.panel, "btnUpgrade", Tone::Amber, Bottom(0, 52, 280, 76));
    // Caption, coin and amount share the face from left to right: the caption covers 10 to 150,
    // the coin 155 to 185, and the amount starts at 190. Widening one of them means moving those
    // after it.
    Caption(*upgrade.face, "Caption", ETextKey::T_Upgrade, Loud(26), Left(80, 0, 140, 50));
    Picture(*upgrade.face, "Coin", "icon_gold", Left(170, 0, 30, 30));
    popup.tmpProductValue = Label(*upgrade.face, "tmpProductValue", Loud(24).Left(), Fill(190, 4, 10, 4));
    popup.btnUpgrade = upgrade;
}

} // namespace

void RegisterArtifactPanels() {
    Resources::Register("Prefab/Ui/LobbyPopupArtifact", BuildArtifactPanel);
    Resources::Register("Prefab/Ui/PopupGacha", BuildDrawResult);
    Resources::Register("Prefab/Ui/LobbyPopupArtiUpgrade", BuildLevelUp);
    Resources::Register(kArtifactCell, BuildArtifactCell);
}

} // namespace brimvale::lobby
