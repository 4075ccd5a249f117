#include "content/popups/Popups.h"

#include <algorithm>

#include "content/theme/Popup.h"
#include "engine/graphics/Animation.h"
#include "engine/scene/CopyMap.h"
#include "engine/system/Resources.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "popups/UiLoading.h"
#include "popups/UiLobbySelect.h"
#include "popups/UiRewardToast.h"
#include "popups/UiRewardToastCell.h"
#include "popups/UiSystemTextPopup.h"

namespace brimvale {
namespace {

using namespace theme;

/// Both tracks of a whole pass category, claimed at once.
constexpr int kToastCells = 20;

/// Narrows the toast's plate to the rewards it shows, up to a full line of them; with none, it keeps its
/// width for a message. Its rim, drawn over it, follows its size.
class HugCells : public Copyable<HugCells> {
public:
    Ref<SceneObject> rim;

    void Relink(const CopyMap& copies) override { copies.Relink(rim); }

    void Tick() override {
        const auto& layout = Object().Require<LayoutGroup>();
        auto& rect = Object().Require<RectTransform>();
        if (_fullWidth == 0) _fullWidth = rect.size.x;
        int shown = 0;
        float cell = 0;
        for (const auto& child : Object().Children()) {
            if (!child->IsActiveSelf()) continue;
            ++shown;
            cell = child->Require<RectTransform>().size.x;
        }
        const int perLine = std::min(shown, layout.perLine);
        rect.size.x = shown == 0
                          ? _fullWidth
                          : std::min(_fullWidth, static_cast<float>(perLine) * (cell + layout.spacing.x) -
                                                     layout.spacing.x + 2 * layout.padding);
        if (rim) rim->Require<RectTransform>().size = rect.size;
    }

private:
    float _fullWidth = 0;
};

/// Pops the body in, holds it, and lets it drift away. Nothing here is touchable, so presses go through.
Animation& ShowBriefly(SceneObject& root, SceneObject& body, float seconds) {
    const float leave = seconds - 0.25f;
    return Place(root, Fill())
        .Add<Animation>(TimeBase::Real)
        .Opacity(root, {{0, 0}, {0.1f, 1, Ease::Out}, {leave, 1}, {seconds, 0}})
        .Scale(body, {{0, 0.8f}, {0.22f, 1, Ease::Overshoot}})
        .Y(body, {{leave, 0}, {seconds, 20}});
}

/// A dark plate with a bright rim, which stands out on artwork and on panels alike.
SceneObject& Banner(SceneObject& root, const Box& box, Color rim) {
    // Opaque, so that no text of the screen beneath reads through the message.
    SceneObject& banner = Plate(root, "Banner", "rounded", box, kInk);
    Plate(banner, "Rim", "outline", Fill(), rim);
    return banner;
}

void BuildLoading(SceneObject& root) {
    Place(root, Fill()).Add<UiLoading>();
    Plate(root, "Shade", "white", Fill(), kNight.Faded(0.95f)).Add<Touchable>();
    Picture(root, "Glow", "glow", Middle(0, 50, 340, 340), kAmber.Faded(0.35f));
    SceneObject& hero = Picture(root, "Hero", "face_1", Middle(0, 50, 160, 160)).Object();
    Caption(root, "Caption", ETextKey::System_1, Loud(30), Middle(0, -70, 400, 48));

    hero.Add<Animation>(TimeBase::Real)
        .Y(hero, {{0, 0}, {0.3f, 24, Ease::Out}, {0.6f, 0, Ease::In}})
        .Looping();
    // Most waits last a frame or two, and should not make the screen flash.
    root.Add<Animation>(TimeBase::Real).Opacity(root, {{0.1f, 0}, {0.25f, 1}});
}

UiRewardToastCell& ToastCell(SceneObject& grid) {
    SceneObject& card = Plate(grid, "Cell", "card", Sized(88, 104));
    auto& cell = card.Add<UiRewardToastCell>();
    Picture(card, "Glow", "glow", Top(0, 40, 80, 76), kAmber.Faded(0.6f));
    cell.imgIcon = Picture(card, "imgIcon", "", Top(0, 40, 58, 58));
    cell.tmpCount = Label(card, "tmpCount", Inked(22), Bottom(0, 21, 76, 30));
    card.SetActive(false);
    return cell;
}

void BuildRewardToast(SceneObject& root) {
    SceneObject& body = Group(root, "Body", Middle(0, 40, 516, 0));
    SceneObject& grid = Plate(body, "Banner", "rounded", Sized(516, 0), kInk);
    auto& layout = grid.Add<LayoutGroup>();
    layout.perLine = 5;
    layout.spacing = Vec2(8);
    layout.padding = 22;
    layout.fitHeight = true;
    grid.Add<HugCells>().rim = Plate(body, "Rim", "outline", Sized(516, 0), kGold);

    auto& toast = root.Add<UiRewardToast>();
    for (int i = 0; i < kToastCells; ++i) toast.cells.emplace_back(ToastCell(grid));
    toast.anim = ShowBriefly(root, body, 1.7f);

    // A system message of no particular type uses this template too, with every cell hidden.
    auto& message = root.Add<UiSystemTextPopup>();
    message.tmpMessage = Label(body, "tmpMessage", Soft(22, kWhite), Sized(480, 36));
    message.anim = toast.anim;
}

void BuildNotice(SceneObject& root) {
    SceneObject& banner = Banner(root, Middle(0, 120, 488, 88), kAmber);
    auto& message = root.Add<UiSystemTextPopup>();
    message.tmpMessage = Label(banner, "tmpMessage", Soft(23, kWhite).Wrapped(), Fill(22, 8, 22, 8));
    message.anim = ShowBriefly(root, banner, 2);
}

/// Under the clock and far from the player. It is brief, since the stick hides while any popup is open.
void BuildPickupNotice(SceneObject& root) {
    SceneObject& banner = Banner(root, Top(0, 176, 390, 58), kMint);
    auto& message = root.Add<UiSystemTextPopup>();
    message.imgIcon = Picture(banner, "imgIcon", "", Left(36, 0, 44, 44));
    message.tmpMessage = Label(banner, "tmpMessage", Soft(21, kWhite), Fill(64, 6, 18, 6));
    message.anim = ShowBriefly(root, banner, 1.1f);
}

void BuildConfirmation(SceneObject& root) {
    const Dialog dialog = MakeDialog(root, "Label_AreYouSure", {468, 330});
    SceneObject& card = Plate(dialog.panel, "Card", "card", Fill(22, 116, 22, 56));

    auto& popup = root.Add<UiLobbySelect>();
    popup.localizeText = Caption(card, "localizeText", {}, Inked(23).Wrapped(), Fill(20, 12, 20, 12));
    popup.btnClose =
        TextButton(dialog.panel, "btnClose", ETextKey::NO, Tone::Violet, Bottom(-108, 62, 204, 72));
    popup.btnSelect =
        TextButton(dialog.panel, "btnSelect", ETextKey::YES, Tone::Mint, Bottom(108, 62, 204, 72));
}

} // namespace

void RegisterPopups() {
    Resources::Register("Prefab/Ui/LoadingScene", BuildLoading);
    Resources::Register("Prefab/Ui/System_Message", BuildRewardToast);
    Resources::Register("Prefab/Ui/System_Message2", BuildNotice);
    Resources::Register("Prefab/Ui/System_Message3", BuildPickupNotice);
    Resources::Register("Prefab/Ui/LobbyPopupCommon", BuildConfirmation);
}

} // namespace brimvale
