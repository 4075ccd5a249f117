/*
 * Builds the lobby's wallet, title, side tiles and bottom bar. Small helpers make a button or add
 * one behaviour to it, and those that return the button can be nested: a maker's result goes
 * through Opens and then into Dotted or a lookup. Components are added to the scene objects and
 * given links to the images, labels and buttons they work with. A popup is named here without the
 * "Prefab/Ui/" that stands before it where it is registered.
 */
#include "content/lobby/LobbyParts.h"
#include "content/theme/FitToText.h"
#include "popups/UiBtnShowDepth.h"
#include "screens/lobby/UiBtnLobbyPlayTimeReward.h"
#include "screens/lobby/UiLobbyIndicator.h"
#include "screens/lobby/UiLobbyTitleViewer.h"
#include "screens/widgets/UiItemIndicator.h"
#include "screens/widgets/UiLobbyReddot.h"
#include "screens/widgets/UiPlayerSkinImage.h"

namespace brimvale::lobby {
namespace {

using namespace theme;

constexpr TextStyle kMenuText = Loud(18);
constexpr Box kMenuCaption = Fill(5, 5, 5, 48);

// Hands back the same button, so that a call can wrap the maker and still pass the button on.
Button& Opens(std::string popup, Button& button) {
    button.Object().Add<UiBtnShowDepth>().popupPath = std::move(popup);
    return button;
}

void Dotted(EReddotKey key, Button& button) {
    auto& dot = button.Object().Add<UiLobbyReddot>();
    dot.reddotKey = key;
    dot.goReddot = RedDot(button.Object(), "goReddot");
}

// The icon gets no sprite name here, only a place and a link in the counter. It reaches 44 from
// the pill's left edge (centre 18, width 52), so the amount starts at 48.
UiItemIndicator& Counter(SceneObject& parent, std::string name, const Box& box) {
    SceneObject& pill = Plate(parent, std::move(name), "pill", box, kSmoke);
    auto& counter = pill.Add<UiItemIndicator>();
    counter.imgProduct = Picture(pill, "imgProduct", "", Left(18, 0, 52, 52));
    counter.tmpValue = Label(pill, "tmpValue", Loud(25).Right(), Fill(48, 2, 15, 2));
    return counter;
}

/// A tile beside the hero; the rows count from the top. Its face has room for a kMenuCaption.
Button& SideButton(SceneObject& parent, std::string name, std::string_view icon, float x, int row) {
    // Rows are 100 apart: row 0 is centred at 204 and row 1 at 104, which leaves 16 between tiles
    // 84 high.
    const Box box = Middle(x, 204 - 100 * static_cast<float>(row), 82, 84);
    Button& button = PushButton(parent, std::move(name), Tone::Violet, box);
    Picture(*button.face, "Icon", icon, Top(0, 28, 46, 46));
    return button;
}

Button& SideButton(SceneObject& parent, std::string name, std::string_view icon, TextKey key, float x,
                   int row) {
    Button& button = SideButton(parent, std::move(name), icon, x, row);
    Caption(*button.face, "Caption", std::move(key), kMenuText, kMenuCaption);
    return button;
}

// Gives only a size, since the row sets the position. The face must keep a child named "Icon",
// because BottomBar looks it up by that name.
Button& BarButton(SceneObject& bar, std::string name, std::string_view icon, TextKey key) {
    auto& button = Group(bar, std::move(name), Sized(126, 80)).Add<Button>();
    button.face = Plate(button.Object(), "Face", "rounded", Fill(), kDusk);
    Picture(*button.face, "Icon", icon, Top(0, 28, 52, 52));
    Caption(*button.face, "Caption", std::move(key), Loud(19), Fill(6, 3, 6, 51));
    return button;
}

/// A skin's picture has a wide margin, so it is drawn larger than an icon.
void ShowWornSkin(SceneObject& icon) {
    // Moves an icon that already exists instead of adding one. The object must already carry an
    // Image, as one made by Picture does.
    Place(icon, Top(0, 27, 64, 64)).Add<UiPlayerSkinImage>().imgSkin = icon.Require<Image>();
}

} // namespace

void TopBar(SceneObject& column) {
    auto& wallet = Group(column, "Wallet").Add<UiLobbyIndicator>();
    // The gold pill spans 18 to 194 from the left and the gem pill 214 to 358, so widening either
    // one eats into the gap of 20.
    wallet.goldInidcator = Counter(wallet.Object(), "goldInidcator", TopLeft(106, 43, 176, 42));
    wallet.gemInidcator = Counter(wallet.Object(), "gemInidcator", TopLeft(286, 43, 144, 42));
    Opens("LobbyPopupSetting",
          IconButton(column, "btnSetting", "icon_gear", Tone::Violet, TopRight(46, 44, 60, 62)));
}

void Title(SceneObject& column) {
    // Pinned at 84.5% of the column's height, so the title keeps its relative place when the
    // window's height changes.
    SceneObject& area = Group(column, "Title", Pinned({0.5f, 0.845f}, {0, 0}, {500, 124}));
    auto& title = area.Add<UiLobbyTitleViewer>();
    title.localizeMapTitle = Caption(area, "localizeMapTitle", {}, Loud(46), Top(0, 34, 500, 68));

    // The pill is lower than the area that takes the press.
    title.btnShowLeaderboard = Group(area, "btnShowLeaderboard", Bottom(0, 34, 310, 48)).Add<Button>();
    SceneObject& pill = Plate(title.btnShowLeaderboard->Object(), "Pill", "pill", Fill(0, 5, 0, 5), kSmoke);
    // Each label is as wide as its text, and the row is centred as one, whatever the language.
    SceneObject& row = Row(pill, "Row", Fill(12, 0, 12, 0), 9);
    Picture(row, "Icon", "icon_trophy", Sized(30, 30));
    title.localizeWorldClass = Caption(row, "localizeWorldClass", ETextKey::T_Rank, Soft(19), Sized(88, 30));
    title.localizeWorldClass->Object().Add<FitToText>().maxWidth = 100;
    Picture(row, "Dot", "circle", Sized(5, 5), kLilac);
    title.localizeMaxSuvivorTime =
        Caption(row, "localizeMaxSuvivorTime", ETextKey::MaxSurvivorTime, Soft(19), Sized(150, 30));
    title.localizeMaxSuvivorTime->Object().Add<FitToText>().maxWidth = 140;
}

SceneObject& SideButtons(SceneObject& column) {
    constexpr float kSide = 214;
    // The gift uses the overload without a caption, because its label shows the progress time in
    // the caption's place. It gets no popup path either: its button goes to
    // UiBtnLobbyPlayTimeReward.
    Button& gift = SideButton(column, "btnShow", "icon_gift", -kSide, 0);
    auto& playTime = gift.Object().Add<UiBtnLobbyPlayTimeReward>();
    playTime.btnShow = gift;
    playTime.tmpProgressTime = Label(*gift.face, "tmpProgressTime", kMenuText, kMenuCaption);
    Dotted(EReddotKey::DailyLoginBonus, gift);

    Dotted(EReddotKey::Pass,
           Opens("LobbyPopupPass", SideButton(column, "btnPass", "icon_star", ETextKey::T_Dec_8, kSide, 0)));
    // Leads to the same popup as the shop button in the bottom bar. The object is returned because
    // the start button's controller needs a link to it.
    return Opens("LobbyPopupShop",
                 SideButton(column, "goAdblockButton", "icon_ads", "Label_RemoveAds", kSide, 1))
        .Object();
}

void BottomBar(SceneObject& canvas) {
    // Stretches from the left edge to the right. The centre is 47 up, half the height of 94, so
    // the bar rests exactly on the canvas's lower edge.
    constexpr Box kAcrossTheBottom{{0, 0}, {1, 0}, {0, 47}, {0, 94}};
    SceneObject& bar = Row(Plate(canvas, "BottomBar", "white", kAcrossTheBottom, kInk), "Buttons", Fill(), 6);
    Opens("LobbyPopupShop", BarButton(bar, "btnShop", "icon_shop", ETextKey::T_Dec_3));
    // The skin button is made with an empty icon name, and its picture is then found on the face,
    // not on the button's own object, and handed over to show the skin.
    ShowWornSkin(
        *Opens("LobbyPopupSkin", BarButton(bar, "btnSkin", "", ETextKey::T_Dec_4)).face->Find("Icon"));
    Opens("LobbyPopupArtifact", BarButton(bar, "btnArtifact", "icon_artifact", ETextKey::T_Dec_5));
    Dotted(EReddotKey::Mission,
           Opens("LobbyPopupQuest", BarButton(bar, "btnQuests", "icon_quest", ETextKey::T_Dec_7)));
}

} // namespace brimvale::lobby
