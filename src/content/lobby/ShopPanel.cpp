/*
 * Builds the shop popup of the lobby: a list with two sections of tiles and one of wide cards.
 * Each product starts as an Offer, which Tile or WideCard turns into a plate with its own
 * UiShopProductCell. That cell receives the product key, an empty name label and both the purchase
 * and the sold-out button; no product name or price is written here. Positions are computed by
 * hand from the centres of the boxes, so sizes, offsets and section heights depend on one another.
 */
#include <cmath>

#include "content/lobby/Panels.h"
#include "engine/system/Resources.h"
#include "screens/lobby/UiLobbyShop.h"
#include "screens/lobby/UiShopProductCell.h"

namespace brimvale::lobby {
namespace {

using namespace theme;

// Three tiles and the two gaps between them fill this exactly: 3 * 140 + 2 * 12 = 444. It must
// also fit the 460 that the list keeps inside the 500 wide dialog after a margin of 20 on each
// side.
constexpr float kWidth = 444;
constexpr float kTileWidth = 140;
constexpr float kTileHeight = 206;
constexpr float kGap = 12;

/// How a product is paid, as its button shows it.
enum class Payment { Free, Advertisement, Gold, Gems };

struct Offer {
    // The key and the picture are views, so the text behind them has to outlive the offer. The
    // offers below are made from literals, which do.
    std::string_view productKey;
    std::string_view picture;
    Payment payment;
    const char* desc = ""; // only on the wide cards
};

// Hands the new button to the cell. The price label is assigned for free, gold and gem offers; an
// advertisement has a fixed caption instead and leaves tmpPrice as it was.
Button& PurchaseButton(SceneObject& parent, UiShopProductCell& cell, Payment payment, const Box& box) {
    if (payment == Payment::Advertisement) {
        // A small icon and tight margins leave the words room to be read on a tile's narrow button.
        Button& button = PushButton(parent, "btnPurchase", Tone::Amber, box);
        // On a tile's 54 high button the icon is 27 wide and spans 8 to 35, so the caption,
        // starting at 27 + 11 = 38, clears it by 3.
        const float icon = box.size.y * 0.5f;
        Picture(*button.face, "Icon", "icon_ad", Left(8 + icon / 2, 0, icon, icon));
        Caption(*button.face, "Caption", "Label_WatchAd", Loud(21), Fill(icon + 11, 4, 6, 4));
        cell.btnPurchase = button;
        return button;
    }
    Button& button =
        PushButton(parent, "btnPurchase", payment == Payment::Free ? Tone::Mint : Tone::Amber, box);
    if (payment == Payment::Free) {
        cell.tmpPrice = Label(*button.face, "tmpPrice", Loud(24), Fill(8, 4, 8, 4));
    } else {
        // The price moves with the icon: a 54 high button gives an icon of 29.7 and a price
        // starting at 43.7, a 58 high one 31.9 and 45.9.
        const float icon = box.size.y * 0.55f;
        Picture(*button.face, "Icon", payment == Payment::Gold ? "icon_gold" : "icon_gem",
                Left(12 + icon / 2, 0, icon, icon));
        cell.tmpPrice = Label(*button.face, "tmpPrice", Loud(24), Fill(icon + 14, 4, 8, 4));
    }
    cell.btnPurchase = button;
    return button;
}

// Callers pass the box of the purchase button, so that showing one button in place of the other
// shifts nothing.
void SoldOut(SceneObject& parent, UiShopProductCell& cell, const Box& box) {
    cell.btnClosePurchase = TextButton(parent, "btnClosePurchase", "Label_SoldOut", Tone::Grey, box);
}

// The position is the centre of the tile, measured from the top left corner of its section.
void Tile(SceneObject& parent, const Offer& offer, Vec2 at) {
    SceneObject& tile =
        Plate(parent, std::string(offer.productKey), "card", TopLeft(at.x, at.y, kTileWidth, kTileHeight));
    auto& cell = tile.Add<UiShopProductCell>();
    cell.productKey = offer.productKey;
    Picture(Plate(tile, "Slot", "slot", Top(0, 52, 116, 84), kDusk), "Icon", offer.picture, Fill(6));
    cell.tmpName = Label(tile, "tmpName", Inked(18).Wrapped(), Top(0, 124, 128, 48));
    const Box button = Bottom(0, 32, 128, 54);
    PurchaseButton(tile, cell, offer.payment, button);
    SoldOut(tile, cell, button);
}

void WideCard(SceneObject& parent, const Offer& offer, float y) {
    SceneObject& card = Plate(parent, std::string(offer.productKey), "card", Top(0, y, kWidth, 96));
    auto& cell = card.Add<UiShopProductCell>();
    cell.productKey = offer.productKey;
    Picture(Plate(card, "Slot", "slot", Left(48, 0, 76, 76), kDusk), "Icon", offer.picture, Fill(8));
    // The texts stay 156 clear of the right edge because the button reaches 76 + 66 = 142 in from
    // it.
    cell.tmpName = Label(card, "tmpName", Inked(21).Left(), Fill(98, 50, 156, 8));
    Caption(card, "Desc", offer.desc, Soft(16, kViolet).Left().Wrapped(), Fill(98, 6, 156, 44));
    const Box button = Right(76, 0, 132, 58);
    PurchaseButton(card, cell, offer.payment, button);
    SoldOut(card, cell, button);
}

/// A titled group of tiles, three to a line; gives its height.
float TileSection(SceneObject& list, std::string name, TextKey title, std::initializer_list<Offer> offers) {
    // Rounds up, so that a partly filled line still gets its height: 3 offers take one line, 4
    // would take two. Without the cast to float, the integer division would drop the remainder
    // before ceil sees it.
    const int lines = static_cast<int>(std::ceil(static_cast<float>(offers.size()) / 3));
    // The title takes 44 and each line a tile and a gap, which makes 262 for one line and 480 for
    // two.
    const float height = 44 + static_cast<float>(lines) * (kTileHeight + kGap);
    SceneObject& section = Group(list, std::move(name), Sized(kWidth, height));
    Caption(section, "Title", std::move(title), Loud(24, kGold).Left(), TopLeft(110, 20, 220, 36));
    int index = 0;
    for (const Offer& offer : offers) {
        const int row = index / 3;
        const int column = index % 3;
        // The 70 is half a tile, since boxes are placed by their centres, and has to follow
        // kTileWidth. The fifth offer has index 4, so row 1 and column 1, and lands at x 222, y
        // 365.
        const float x = 70 + static_cast<float>(column) * (kTileWidth + kGap);
        const float y = 44 + kTileHeight / 2 + static_cast<float>(row) * (kTileHeight + kGap);
        Tile(section, offer, {x, y});
        ++index;
    }
    return height;
}

void BuildShopPanel(SceneObject& root) {
    auto& panel = root.Add<UiLobbyShop>();
    const Dialog dialog = MakeDialog(root, ETextKey::T_Dec_3, {500, 820});
    panel.btnClose = CloseButtons(dialog);

    SceneObject& list = List(dialog.panel, "Offers", Fill(20, 24, 20, 66), 6);
    TileSection(list, "Gifts", "Label_ShopGifts",
                {{"free_gold", "shop_gold_small", Payment::Free},
                 {"free_keys", "shop_keys", Payment::Free},
                 {"free_chest", "shop_chest", Payment::Free}});
    TileSection(list, "Trade", "Label_ShopTrade",
                {{"ad_gold", "shop_gold_small", Payment::Advertisement},
                 {"ad_gems", "shop_gems_small", Payment::Advertisement},
                 {"gems_small", "shop_gems_small", Payment::Gold},
                 {"gold_small", "shop_gold_small", Payment::Gems},
                 {"gold_large", "shop_gold_large", Payment::Gems},
                 {"keys", "shop_keys", Payment::Gems}});

    // A named array, because its size is needed for the section's height before the first card is
    // made.
    constexpr std::array kUpgrades{
        Offer{"adblock", "icon_ads", Payment::Gems, "Label_NoAdsDesc"},
        Offer{"pass_normal", "icon_pass_normal", Payment::Gems, "Label_NormalPassDesc"},
        Offer{"pass_hard", "icon_pass_hard", Payment::Gems, "Label_HardPassDesc"},
        Offer{"quest_upgrade", "icon_quest", Payment::Gems, "Label_QuestBoostDesc"},
    };
    // Four cards give 44 + 4 * 108 = 476, with centres at 92, 200, 308 and 416. The 96 repeats the
    // height set in WideCard, and the 48 in the loop is half of it, so the three change together.
    const float height = 44 + static_cast<float>(kUpgrades.size()) * (96 + kGap);
    SceneObject& upgrades = Group(list, "Upgrades", Sized(kWidth, height));
    Caption(upgrades, "Title", "Label_ShopUpgrades", Loud(24, kGold).Left(), TopLeft(110, 20, 220, 36));
    for (std::size_t i = 0; i < kUpgrades.size(); ++i)
        WideCard(upgrades, kUpgrades[i], 44 + 48 + static_cast<float>(i) * (96 + kGap));
}

} // namespace

void RegisterShopPanel() {
    Resources::Register("Prefab/Ui/LobbyPopupShop", BuildShopPanel);
}

} // namespace brimvale::lobby
