/*
 * Builds the skin popup of the lobby and the cell template for its grid of skins. The panel does
 * not create cells itself: it gets an empty list and the name of the template, and both are
 * registered at the end. The rest is a stage with arrows, the texts, two star ratings and the
 * buttons to select or buy, each handed to UiLobbySkin through its fields.
 */
#include "content/lobby/Panels.h"
#include "engine/system/Resources.h"
#include "screens/lobby/UiLobbySkin.h"
#include "screens/lobby/UiLobbySkinCell.h"
#include "screens/widgets/UiItemIndicator.h"

namespace brimvale::lobby {
namespace {

using namespace theme;

// Shared by the registration and by the panel's cellTemplate, so that the name the panel holds is
// the one the cell is registered under.
constexpr std::string_view kSkinCell = "Prefab/Ui/SkinCell";
constexpr int kMostStars = 5;

void BuildSkinCell(SceneObject& root) {
    auto& cell = root.Add<UiLobbySkinCell>();
    // The list in the panel is laid out around this size. Five cells and four gaps of 8 take 432
    // of its 468 width, and three rows with two gaps take 256 of its 264 height.
    Place(root, Sized(80, 80));
    cell.btn = root.Add<Button>();
    Plate(root, "Slot", "slot", Fill(), kDusk);
    cell.imgAvatar = Picture(root, "imgAvatar", "", Fill(-4));
    // A dark veil with a lock, added after the avatar so that it dims the picture. The tick comes
    // last and stays bright above it.
    cell.goOwn = Plate(root, "goOwn", "rounded", Fill(2), kInk.Faded(0.55f));
    Picture(*cell.goOwn, "Icon", "icon_lock", Middle(0, 0, 34, 34));
    cell.goSelect = Tick(root, "goSelect", TopRight(8, 8, 28, 28));
}

/// A rating: empty stars, with the filled ones over them, which the panel shows as many as the skin has.
SceneObject& Stars(SceneObject& parent, std::string name, std::string_view icon, ETextKey title, float y) {
    SceneObject& line = Group(parent, std::move(name) + "Rating", Top(0, y, 420, 36));
    Picture(line, "Icon", icon, Left(18, 0, 32, 32));
    Caption(line, "Title", title, Soft(21, kCream).Left(), Left(100, 0, 120, 32));
    // Placed one by one, so that hiding a filled star leaves the others where they are.
    const Box stars = Right(86, 0, 172, 32);
    // Both groups use the same box, so each filled star covers its empty twin exactly. Only the
    // filled group is returned, and hiding its stars uncovers the empty ones.
    SceneObject& empty = Group(line, "Empty", stars);
    SceneObject& filled = Group(line, "content", stars);
    for (int i = 0; i < kMostStars; ++i) {
        // Centres run from 16 to 156 in steps of 35, so the fifth star ends at 172, the full width
        // of the box. A larger kMostStars would need a wider box.
        const Box star = Left(16 + 35 * static_cast<float>(i), 0, 32, 32);
        Picture(empty, "Star", "icon_star_empty", star);
        Picture(filled, "Star", "icon_star", star);
    }
    return filled;
}

void BuildSkinPanel(SceneObject& root) {
    auto& panel = root.Add<UiLobbySkin>();
    const Dialog dialog = MakeDialog(root, ETextKey::T_Dec_4, {500, 800});
    panel.btnClose = CloseButtons(dialog);
    panel.cellTemplate = kSkinCell;

    SceneObject& stage = Plate(dialog.panel, "Stage", "slot", Top(0, 160, 300, 190), kDusk);
    Picture(stage, "Glow", "glow", Fill(-20), kGold.Faded(0.35f));
    panel.imgInterface = Picture(stage, "imgInterface", "", Middle(0, 0, 210, 210));
    // The arrows sit beside the stage: it ends 150 from the middle, and they begin at 196 - 30 =
    // 166.
    panel.btnPrev =
        IconButton(dialog.panel, "btnPrev", "icon_arrow_left", Tone::Violet, Top(-196, 160, 60, 66));
    panel.btnNext =
        IconButton(dialog.panel, "btnNext", "icon_arrow_right", Tone::Violet, Top(196, 160, 60, 66));

    panel.tmpName = Label(dialog.panel, "tmpName", Loud(32), Top(0, 282, 440, 44));
    panel.tmpDesc = Label(dialog.panel, "tmpDesc", Soft(19, kCream).Wrapped(), Top(0, 328, 440, 48));
    panel.contentSpeedStar = Stars(dialog.panel, "Speed", "icon_speed", ETextKey::T_Dec_16, 378);
    panel.contentStaminaStar = Stars(dialog.panel, "Stamina", "icon_stamina", ETextKey::T_Dec_17, 418);

    // Tall enough for all three rows of skins, so that none is cut in half.
    panel.Content = List(dialog.panel, "Content", Fill(16, 94, 16, 442), 8, 5);

    panel.btnSelect =
        TextButton(dialog.panel, "btnSelect", ETextKey::Select, Tone::Mint, Bottom(0, 52, 260, 72));
    // Lies exactly over btnSelect, so the two are meant to be shown one at a time.
    Button& buy = PushButton(dialog.panel, "btnBuy", Tone::Amber, Bottom(0, 52, 260, 72));
    Caption(*buy.face, "Caption", ETextKey::Buy, Loud(28), Left(66, 0, 110, 50));
    auto& price = Group(*buy.face, "indicator", Right(66, 0, 116, 50)).Add<UiItemIndicator>();
    price.format = EIndicatorFormat::Require;
    price.imgProduct = Picture(price.Object(), "imgProduct", "", Left(18, 0, 34, 34));
    price.tmpValue = Label(price.Object(), "tmpValue", Loud(25).Left(), Fill(40, 2, 0, 2));
    panel.btnBuy = buy;
    panel.indicator = price;
}

} // namespace

void RegisterSkinPanel() {
    Resources::Register("Prefab/Ui/LobbyPopupSkin", BuildSkinPanel);
    Resources::Register(kSkinCell, BuildSkinCell);
}

} // namespace brimvale::lobby
