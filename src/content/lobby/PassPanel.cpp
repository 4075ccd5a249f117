/*
 * Builds the pass popup and the cell that its list repeats. The two are tied by a path: the panel
 * stores kPassCell as its template, and RegisterPassPanel registers the cell's builder under the
 * same constant. A cell has a badge with the target value in the middle and a reward slot on each
 * side. The builders only lay things out and fill in the components' links.
 */
#include "content/lobby/Panels.h"
#include "engine/system/Resources.h"
#include "screens/lobby/UiLobbyPass.h"
#include "screens/lobby/UiLobbyPassCell.h"

namespace brimvale::lobby {
namespace {

using namespace theme;

constexpr std::string_view kPassCell = "Prefab/Ui/PassCell";
constexpr float kCellHeight = 100;
// Used both for the list's spacing and for the connector's length, so the line still meets the
// badges when this changes.
constexpr float kCellSpacing = 8;
constexpr float kBadge = 86;

// Carries the pieces of one slot from MakeRewardSlot to BuildPassCell. The members are references
// to scene parts, so the struct owns nothing, and the braces that fill it must follow the order of
// declaration.
struct RewardSlot {
    Image& icon;
    Text& amount;
    SceneObject& lock;
    SceneObject& claimed;
    Button& claim;
};

// The side goes into the names of the children: "left" gives leftSlot, leftIcon, leftLock and
// leftClaimed.
RewardSlot MakeRewardSlot(SceneObject& cell, const std::string& side, float x, Color tint) {
    SceneObject& slot = Plate(cell, side + "Slot", "card", Middle(x, 0, 150, 88), tint);
    // The claim turns the slot mint under the reward, which stays in sight.
    Button& claim = PushButton(slot, "btnGetReward", Tone::Mint, Fill(2, 2, 2, 2));
    Image& icon = Picture(slot, side + "Icon", "", Left(40, 0, 52, 52));
    Text& amount = Label(slot, "tmp" + side + "Value", Inked(24).Left(), Fill(72, 8, 8, 8));
    // The lock and the claimed cover are added last, so that they lie over the button, the icon
    // and the amount.
    SceneObject& lock = Plate(slot, side + "Lock", "rounded", Fill(), kInk.Faded(0.6f));
    Picture(lock, "Icon", "icon_lock", TopRight(16, 16, 28, 28));
    SceneObject& claimed = Plate(slot, side + "Claimed", "rounded", Fill(), kInk.Faded(0.45f));
    Tick(claimed, "Tick", TopRight(18, 18, 32, 32));
    return {icon, amount, lock, claimed, claim};
}

void BuildPassCell(SceneObject& root) {
    auto& cell = root.Add<UiLobbyPassCell>();
    Place(root, Sized(440, kCellHeight));

    // The connector bridges the gap up to the badge of the step before.
    const Box connector =
        Middle(0, (kCellHeight + kCellSpacing) / 2, 12, kCellHeight + kCellSpacing - kBadge + 8);
    // Cells repeat every 108 and badges are 86 high, which leaves a gap of 22. The connector is 30
    // long and centred 54 up, so it reaches 4 into each badge. It is added before the badge, which
    // then covers its lower end.
    cell.goLine = Plate(root, "goLine", "rounded", connector, kDusk);
    cell.goFill = Plate(*cell.goLine, "goFill", "rounded", Fill(2), kAmber);
    cell.goFill->SetActive(false);

    SceneObject& badge = Picture(root, "Badge", "circle", Middle(0, 0, kBadge, kBadge), kCream).Object();
    Picture(badge, "Icon", "icon_clock", Top(0, 18, 24, 24));
    cell.tmpTargetValue = Label(badge, "tmpTargetValue", Inked(28), Fill(6, 8, 6, 30));

    const RewardSlot normal = MakeRewardSlot(root, "left", -140, kWhite);
    const RewardSlot premium = MakeRewardSlot(root, "right", 140, Color::Hex(0xffe7b0));
    cell.leftIcon = normal.icon;
    cell.tmpLeftValue = normal.amount;
    cell.leftLock = normal.lock;
    cell.isLeftRewarded = normal.claimed;
    cell.rightIcon = premium.icon;
    cell.tmpRightValue = premium.amount;
    cell.rightLock = premium.lock;
    cell.isRightRewarded = premium.claimed;
    // The left slot's button comes first and the right one's second; keep this order in step with
    // the code that reads the list.
    cell.btnGetReward = {normal.claim, premium.claim};
}

void BuildPassPanel(SceneObject& root) {
    auto& panel = root.Add<UiLobbyPass>();
    const Dialog dialog = MakeDialog(root, "Label_PassTitle", {500, 780});
    panel.btnClose = CloseButtons(dialog);
    panel.cellTemplate = kPassCell;

    // Two tabs of 220 and the gap of 10 fill the width of 450 exactly.
    SceneObject& tabs = Row(dialog.panel, "Tabs", Top(0, 94, 450, 58), 10);
    const Tab normal = MakeTab(tabs, "btnNormal", ETextKey::T_Dec_23, Sized(220, 58));
    const Tab hard = MakeTab(tabs, "btnHard", ETextKey::T_Dec_11, Sized(220, 58));
    panel.btnNormal = normal.button;
    panel.btnHard = hard.button;
    // These tabs have no Toggle, so the panel gets their chosen looks directly.
    panel.goNormal = normal.chosen;
    panel.goHard = hard.chosen;

    panel.localizeDesc =
        Caption(dialog.panel, "localizeDesc", {}, Soft(20, kCream).Wrapped(), Top(0, 152, 450, 48));
    Caption(dialog.panel, "FreeTitle", ETextKey::T_Dec_14, Loud(21), Top(-140, 194, 150, 30));
    Caption(dialog.panel, "PremiumTitle", ETextKey::T_Dec_15, Loud(21, kGold), Top(140, 194, 150, 30));
    // The top inset of 212 clears the column titles, which end at 209, and the bottom inset of 76
    // clears the locked pill, which reaches up to 61.
    panel.content = List(dialog.panel, "content", Fill(16, 76, 16, 212), kCellSpacing);

    SceneObject& locked = Plate(dialog.panel, "pass", "pill", Bottom(0, 38, 420, 46), kSmoke);
    Picture(locked, "Icon", "icon_lock", Left(28, 0, 28, 28));
    Caption(locked, "Caption", "Label_PremiumLocked", Soft(20, kGold), Fill(50, 4, 18, 4));
    panel.pass = locked;
}

} // namespace

void RegisterPassPanel() {
    Resources::Register("Prefab/Ui/LobbyPopupPass", BuildPassPanel);
    Resources::Register(kPassCell, BuildPassCell);
}

} // namespace brimvale::lobby
