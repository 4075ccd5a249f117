/*
 * Runs scripted taps through the lobby's popups on prepared saves, and checks what stays open,
 * what is paid and what is granted. Each test writes its save files before the TestGame is built
 * on that folder, and declares the folder first so that it outlives the game. Scripts drive the
 * interface, while direct calls to the managers change balances, ownership and missions behind it.
 * That lets a test alter state at a moment of its choosing, such as while an advertisement runs,
 * and then see how the panels and the balances respond.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/events/ObjectiveEvent.h"
#include "engine/base/Files.h"
#include "popups/UiDepthManager.h"
#include "progression/artifacts/ArtifactManager.h"
#include "progression/items/ItemManager.h"
#include "progression/pass/PassManager.h"
#include "progression/shop/ProductManager.h"
#include "progression/skins/AvatarManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "support/game/SaveFiles.h"
#include "support/game/TestGame.h"

namespace brimvale::test {
namespace {

/// Enough of everything to open every panel with something in it.
std::filesystem::path WellStocked(const TempFolder& folder) {
    const std::filesystem::path dataDir = folder / "data";
    WriteSave(dataDir, "ItemManager",
              R"({"list":[{"k":"gold","v":50000,"m":50000},{"k":"gem","v":5000,"m":5000},)"
              R"({"k":"artifactKey","v":20,"m":20}]})");
    // One owned artifact gives the upgrade popup a cell to open from, and leaves the other
    // artifacts for draws to fill.
    WriteSave(dataDir, "ArtifactManager", R"({"list":[{"k":"gold_regen","io":true,"lv":0,"exp":1}]})");
    return dataDir;
}

// Returns the live item, so callers can change a balance as well as read it. The key must exist,
// as the lookup is dereferenced at once.
Item& ItemOf(TestGame& game, std::string_view key) {
    return *game->ItemManager().GetItem(key);
}

// Summing over the whole list shows a grant without knowing which artifact received it.
std::int64_t TotalExperience(TestGame& game) {
    std::int64_t total = 0;
    for (const ArtifactInfo* artifact : game->ArtifactManager().List()) total += artifact->CurrentExp();
    return total;
}

/// Everything that the lobby's panels show changes at once.
void ChangeWhatThePanelsShow(TestGame& game) {
    for (const char* item : {"gold", "gem", "artifactKey", "dailyArtifactAds", "dailyArtifactGold"})
        ItemOf(game, item).AddValue(7);
    for (const char* kind : {"PlayAttempt", "DeadAttempt", "Consumgold"})
        ObjectiveEvent<std::string>::OnEvent(EObjectEvent::MissionProgress, {kind, std::int64_t{5}});
    ObjectiveEvent<std::string>::OnEvent(EObjectEvent::MissionProgress, {"SurviveTime", std::int64_t{200}});
    game->PassManager().GetCategory("hard")->SetPurchase(true);
    game->AvatarManager().List().back()->SetOwn(true);
    game->ArtifactManager().List().back()->AddExp(1);
    // The products themselves do not change; sending the event by hand is enough to reach any cell
    // still listening.
    for (ProductInfo* product : game->ProductManager().List())
        ObjectiveEvent<ProductInfo>::OnEvent(EObjectEvent::OnUpdateProduct, {product});
}

// One way into a popup or one of its tabs. The steps end with the deciding tap, so the moment
// added after them is counted from that tap.
struct Opening {
    const char* popup;
    const char* steps; // from the lobby
};

// Each popup closes by the back key at several moments of its life: in the frame it opens, while it eases
// in, and once it has settled.
TEST(LobbyPanels, BackKeyAtAnyMomentLeavesNothingThatLaterChangesCanReach) {
    constexpr std::array kOpenings{
        Opening{"LobbyPopupQuest", "tap btnQuests"},
        Opening{"LobbyPopupQuest", "tap btnQuests\nwait 1\ntap btnAchieve"},
        Opening{"LobbyPopupPass", "tap btnPass"},
        Opening{"LobbyPopupPass", "tap btnPass\nwait 1\ntap btnHard"},
        Opening{"LobbyPopupSkin", "tap btnSkin"},
        Opening{"LobbyPopupSkin", "tap btnSkin\nwait 1\ntap face_3"},
        Opening{"LobbyPopupShop", "tap btnShop"},
        Opening{"LobbyPopupArtifact", "tap btnArtifact"},
        Opening{"PopupGacha", "tap btnArtifact\nwait 1\ntap btnKey"},
        Opening{"LobbyPopupArtiUpgrade", "tap btnArtifact\nwait 1\ntap gold_regen"},
        Opening{"LobbyPopupOffline", "tap btnShow"},
    };
    // Each moment carries its own line break, so the empty one puts "back" directly after the last
    // tap.
    constexpr std::array kMoments{"", "wait 0.01\n", "wait 0.1\n", "wait 1\n"};

    TempFolder folder;
    // Five minutes of play make the gift claimable, so that its popup opens.
    WriteSave(WellStocked(folder), "UserProfileInfoManager",
              R"({"PlayTimeRewardData":{"pt":300,"c":0},"GameProgressData":{"c":[]},"ia":false,"iq":false})");
    TestGame game({.dataDir = folder / "data"});
    game.Play("wait 2");
    // All 44 rounds (11 openings by 4 moments) share one game, so each must end in the bare lobby
    // for the next opening's first tap to work, and the changes pile up from round to round.
    for (const Opening& opening : kOpenings) {
        for (const char* moment : kMoments) {
            SCOPED_TRACE(std::string(opening.steps) + " / " + moment);
            // The second back is for openings that stack two popups, such as PopupGacha over the
            // artifact panel.
            game.Play(std::string(opening.steps) + "\n" + moment + "back\nwait 0.5\nback\nwait 0.5");
            // The changes come only after the popups have closed, so a listener left behind would
            // be called for cells that are gone. The wait that follows gives delayed effects
            // frames to run in.
            ChangeWhatThePanelsShow(game);
            game.Play("wait 0.5");
            // True is taken here to mean that no popup is open, whatever the method's name
            // suggests.
            EXPECT_TRUE(UiDepthManager::IsUsedPopup()) << "a popup is still open";
        }
    }
    // The panels still open and work afterwards.
    game.Play(
        "tap btnSkin\nwait 1\ntap btnNext\nwait 1\nback\nwait 1\ntap btnQuests\nwait 1\ntap btnAchieve");
}

TEST(LobbyPanels, DrawWithNothingToGainIsRefusedBeforeAnythingIsPaid) {
    TempFolder folder;
    const std::filesystem::path dataDir = WellStocked(folder);
    // Every artifact holds the experience for its last level.
    std::string full = R"({"list":[)";
    for (const char* key :
         {"gold_regen", "magnet_range", "gold_spawn", "item_spawn", "finish_bonus", "magnet", "speed",
          "stamina_max", "shield", "heart", "thunder", "stamina_regen"}) {
        full += std::string(R"({"k":")") + key + R"(","io":true,"lv":8,"exp":9},)";
    }
    // Turns the comma after the last entry into the bracket that closes the list; the final brace
    // is added when the save is written.
    full.back() = ']';
    // Takes the place of the artifact save that WellStocked wrote, while its gold and keys stay.
    WriteSave(dataDir, "ArtifactManager", full + "}");
    TestGame game({.dataDir = dataDir});
    // Stops the test if any artifact could still gain, since the draws below would then be paid
    // for and not refused.
    ASSERT_FALSE(game->ArtifactManager().CanAddRandomExp());

    // The three buttons pay by gold, key and advertisement. The balances are compared after each
    // one, so a charge is traced to the button that made it.
    for (const char* draw : {"btnGold", "btnKey", "btnAds"}) {
        SCOPED_TRACE(draw);
        game.Play(std::string("wait 1\ntap btnArtifact\nwait 1\ntap ") + draw +
                  "\nwait 0.2\nexpect Nothing to draw\nwait 3\nback\nwait 1");
        EXPECT_EQ(ItemOf(game, "gold").Value(), 50000);
        EXPECT_EQ(ItemOf(game, "artifactKey").Value(), 20);
        EXPECT_EQ(ItemOf(game, "dailyArtifactGold").Value(), 5);
        EXPECT_EQ(ItemOf(game, "dailyArtifactAds").Value(), 3);
    }
    // Play returns the object tree as text; no RewardedAd in it means that btnAds was refused
    // before an advertisement opened.
    EXPECT_EQ(game.Play("tree").find("RewardedAd"), std::string::npos);
}

TEST(LobbyPanels, AdvertisementDrawWhoseTicketIsGoneByTheRewardGrantsNothing) {
    TempFolder folder;
    TestGame game({.dataDir = WellStocked(folder)});
    game.Play("wait 1\ntap btnArtifact\nwait 1\ntap btnAds\nuntil btnClose");
    const std::int64_t before = TotalExperience(game);
    // The last ticket is spent while the advertisement runs.
    ItemOf(game, "dailyArtifactAds").SetValue(0);
    // The advertisement finishes as usual, but the ticket has to be there when the reward arrives,
    // not just when the button was tapped.
    game.Play("sleep 3.5\ntap btnContinue\nwait 0.2\nexpect Not enough");
    EXPECT_EQ(TotalExperience(game), before);
    EXPECT_EQ(game.Play("tree").find("PopupGacha"), std::string::npos);
}

// The purchase goes on behind the advertisement after its panel is closed; finishing it must leave the
// destroyed cells alone.
TEST(LobbyPanels, ShopPurchaseThatOutlivesItsPanelStillGrants) {
    TempFolder folder;
    TestGame game({.dataDir = WellStocked(folder)});
    // Read before the purchase, so the check below measures only the gain: 50000 in the save
    // becomes 50150.
    const std::int64_t gold = ItemOf(game, "gold").Value();
    game.Play("wait 1\ntap btnShop\nwait 1\ntap ad_gold/btnPurchase\nwait 0.5");
    // Closes the shop by a direct call while the advertisement is running. The shop has to be the
    // first entry in the popup list here.
    UiDepthManager::OnClosePopup(*UiDepthManager::PopupList().front());
    game.Play("wait 0.5\nsleep 3.5\ntap btnContinue\nwait 2");
    EXPECT_EQ(ItemOf(game, "gold").Value(), gold + 150);
    EXPECT_EQ(game->ProductManager().GetProductInfo("ad_gold")->CurrentPurchasesCount(), 1);
    // One of three purchases is used, so the reopened panel must show 3 - 1 = 2 left.
    game.Play("tap btnShop\nwait 1\nexpect Bonus Gold 2/3");
}

TEST(LobbyPanels, ArtifactTutorialWaitsForAnOwnedArtifactToPointAt) {
    TempFolder folder;
    const std::filesystem::path dataDir = folder / "data";
    WriteSave(dataDir, "ItemManager", R"({"list":[{"k":"artifactKey","v":5,"m":5}]})");
    // One tutorial is already recorded, which is why the count at the end is 2 once the artifact
    // one is added.
    WriteSave(dataDir, "TutorialManager", R"({"data":[{"k":"st"}]})");
    ReplaceFile(dataDir / "preferences.json", R"({"lang":"En","syn":1})");
    TestGame game({.dataDir = dataDir, .returningPlayer = false});

    // Nothing is owned, so nothing covers the panel: the draw can be pressed.
    game.Play(
        "wait 2\ntap btnArtifact\nwait 1\ntap btnKey\nuntil PopupGacha\ntap btnOk\nwait 1\nback\nwait 1");
    EXPECT_EQ(game.Play("tree").find("TutorialCanvas"), std::string::npos);
    // Now an artifact is owned, and the tutorial points at it when the panel opens again.
    std::string owned;
    // The test does not fix which artifact the draw gives, so its key is looked up here and then
    // used as the name to tap under TutorialCanvas.
    for (const ArtifactInfo* artifact : game->ArtifactManager().List()) {
        if (artifact->IsOwn()) owned = artifact->Row().Key;
    }
    // Without a key the tap below would have no artifact to name, so the test stops here.
    ASSERT_FALSE(owned.empty());
    game.Play("tap btnArtifact\nwait 1\ntap btnCover\nwait 1\ntap TutorialCanvas/" + owned +
              "\nuntil LobbyPopupArtiUpgrade");
    EXPECT_EQ(game->TutorialManager().SaveUserData().data->size(), 2u);
}

} // namespace
} // namespace brimvale::test
