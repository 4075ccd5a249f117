#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/base/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "popups/UiDepthManager.h"
#include "progression/artifacts/ArtifactManager.h"
#include "progression/items/ItemManager.h"
#include "progression/pass/PassManager.h"
#include "progression/skins/AvatarManager.h"
#include "screens/lobby/UiArtifactCell.h"
#include "screens/lobby/UiLobbyArtifact.h"
#include "screens/lobby/UiLobbyArtifactUpgrade.h"
#include "screens/lobby/UiLobbySkin.h"
#include "screens/widgets/UiItemIndicator.h"
#include "support/game/TestGame.h"

// What the lobby's panels show at the edges of what they hold: tiers, locked tracks, the ends of a list,
// refused draws and level-ups.
namespace brimvale::test {
namespace {

void WriteSave(const std::filesystem::path& dataDir, std::string_view manager, std::string_view json) {
    std::filesystem::create_directories(dataDir / "SaveData");
    ReplaceFile(dataDir / "SaveData" / (std::string(manager) + ".json"), json);
}

/// Every period was reset at the test's start, so that the saved missions are not drawn anew.
void ResetToday(const std::filesystem::path& dataDir) {
    using namespace std::chrono;
    const sys_seconds when = sys_days(year(2030) / 1 / 15) + hours(12);
    const auto ticks =
        duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(when - sys_days(year(1) / 1 / 1));
    const std::int64_t lt = ticks.count() | std::int64_t{1} << 62;
    std::string periods = R"({"tpDic":{)";
    for (const char* period : {"None", "Daily", "Weekly", "Monthly", "Yearly"})
        periods += fmt::format(R"("{0}":{{"k":"{0}","lt":{1}}},)", period, lt);
    periods.back() = '}';
    WriteSave(dataDir, "TimePeriodManager", periods + "}");
}

/// The open popup of that name.
SceneObject& Popup(std::string_view name) {
    for (const Ref<SceneObject>& popup : UiDepthManager::PopupList()) {
        if (popup && popup->Name() == name) return *popup;
    }
    throw std::runtime_error(fmt::format("{} is not open", name));
}

/// The object at that path ("popup/cell/part"), visible or not.
SceneObject& InPopup(std::string_view path) {
    const std::size_t first = path.find('/');
    SceneObject* found = &Popup(path.substr(0, first));
    for (std::size_t start = first + 1; found && first != std::string_view::npos && start <= path.size();) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        found = found->Find(path.substr(start, slash - start));
        start = slash + 1;
    }
    if (!found) throw std::runtime_error(fmt::format("no {} is open", path));
    return *found;
}

bool IsShown(std::string_view path) {
    return InPopup(path).IsActive();
}

std::string TextIn(std::string_view path) {
    return InPopup(path).Require<Text>().text;
}

std::int64_t Count(TestGame& game, std::string_view item) {
    return game->ItemManager().GetItem(item)->Value();
}

TEST(PanelReview, QuestCellsShowTripledRewardsTheCurrentTierAndTheLastTierClaimed) {
    TempFolder folder;
    const std::filesystem::path dataDir = folder / "data";
    ResetToday(dataDir);
    WriteSave(dataDir, "UserProfileInfoManager",
              R"({"PlayTimeRewardData":{"pt":0,"c":0},"GameProgressData":{"c":[]},"ia":false,"iq":true})");
    WriteSave(dataDir, "MissionManager", R"({"list":[{"k":"play_3","p":3,"ir":false}]})");
    // Tiers 1, 5, 15, 30 with 20 played; and every tier of the gem achievement claimed.
    WriteSave(dataDir, "AchieveManager",
              R"({"list":[{"k":"play","p":20,"rc":0},{"k":"spend_gems","p":2000,"rc":5}]})");
    TestGame game({.dataDir = dataDir});

    game.Play("wait 1\ntap btnQuests\nwait 1");
    EXPECT_EQ(TextIn("LobbyPopupQuest/Quest1/tmpReward"), "x450");
    EXPECT_TRUE(IsShown("LobbyPopupQuest/goIsPurchase"));
    game.Play("tap Quest1/btnReward\nwait 1");
    EXPECT_FALSE(IsShown("LobbyPopupQuest/Quest1/btnReward"));
    EXPECT_TRUE(IsShown("LobbyPopupQuest/Quest1/goIsRewarded"));

    game.Play("tap btnAchieve\nwait 1\nexpect Finish run #1");
    EXPECT_FALSE(IsShown("LobbyPopupQuest/goIsPurchase"));
    EXPECT_TRUE(IsShown("LobbyPopupQuest/spend_gems/goIsRewarded"));
    EXPECT_FALSE(IsShown("LobbyPopupQuest/spend_gems/btnReward"));
    // Each claim raises the number to the next tier's target, while the progress reaches it.
    game.Play("tap play/btnReward\nwait 1\nexpect Finish run #5\ntap play/btnReward\nwait 1");
    game.Play("expect Finish run #15\ntap play/btnReward\nwait 1\nexpect Finish run #30");
    EXPECT_FALSE(IsShown("LobbyPopupQuest/play/btnReward"));
    EXPECT_FALSE(IsShown("LobbyPopupQuest/play/goIsRewarded"));
}

TEST(PanelReview, PassCellsOfAClosedPremiumTrackShowLocksUntilTheTrackOpens) {
    TempFolder folder;
    const std::filesystem::path dataDir = folder / "data";
    WriteSave(dataDir, "PassManager",
              R"({"list":[{"k":"normal_1","inr":false,"ipr":false,"ic":true,"pg":20}],)"
              R"("category":[{"k":"normal","ip":false}]})");
    TestGame game({.dataDir = dataDir});

    game.Play("wait 1\ntap btnPass\nwait 1");
    EXPECT_TRUE(IsShown("LobbyPopupPass/normal_1/leftSlot/btnGetReward"));
    EXPECT_FALSE(IsShown("LobbyPopupPass/normal_1/rightSlot/btnGetReward"));
    EXPECT_TRUE(IsShown("LobbyPopupPass/normal_1/rightLock"));
    EXPECT_FALSE(IsShown("LobbyPopupPass/normal_1/leftLock"));
    EXPECT_FALSE(IsShown("LobbyPopupPass/normal_2/leftSlot/btnGetReward"));

    // The cells follow the opened track without the panel being opened again.
    game->PassManager().GetCategory("normal")->SetPurchase(true);
    game.Play("wait 0.1");
    EXPECT_TRUE(IsShown("LobbyPopupPass/normal_1/rightSlot/btnGetReward"));
    EXPECT_FALSE(IsShown("LobbyPopupPass/normal_1/rightLock"));
    EXPECT_FALSE(IsShown("LobbyPopupPass/normal_2/rightLock"));
}

TEST(PanelReview, SkinPanelWrapsAroundAndKeepsTheLastPriceShownOverOwnedSkins) {
    TestGame game;
    game.Play("wait 1\ntap btnSkin\nwait 1");
    const UiLobbySkin& panel = Popup("LobbyPopupSkin").Require<UiLobbySkin>();
    const UiItemIndicator& price = InPopup("LobbyPopupSkin/indicator").Require<UiItemIndicator>();
    const auto shownStars = [](std::string_view rating) {
        int shown = 0;
        for (const auto& star : InPopup(fmt::format("LobbyPopupSkin/{}Rating/content", rating)).Children())
            shown += star->IsActiveSelf() ? 1 : 0;
        return shown;
    };

    // Back from the first is the last, a locked skin paid with gems.
    game.Play("tap btnPrev\nwait 0.2\nexpect Luna");
    EXPECT_EQ(panel.CurrentIndex(), 13);
    EXPECT_EQ(price.key, "gem");
    EXPECT_EQ(price.CurrentViewer(), 700);
    EXPECT_EQ(shownStars("Speed"), 5);
    EXPECT_EQ(shownStars("Stamina"), 4);
    game.Play("tap btnBuy\nwait 0.2\nexpect Not enough Gems\nwait 3");
    EXPECT_FALSE(game->AvatarManager().List().back()->IsOwn());

    // Forward from the last is the first, which is owned: the price stays that of the last locked one.
    game.Play("tap btnNext\nwait 0.2");
    EXPECT_EQ(panel.CurrentIndex(), 0);
    EXPECT_TRUE(IsShown("LobbyPopupSkin/btnSelect"));
    EXPECT_FALSE(IsShown("LobbyPopupSkin/btnBuy"));
    EXPECT_EQ(price.key, "gem");
    EXPECT_EQ(price.CurrentViewer(), 700);

    game.Play("tap btnPrev\nwait 0.2\ntap btnPrev\nwait 0.2\ntap btnPrev\nwait 0.2\ntap btnPrev\nwait 0.2");
    EXPECT_EQ(panel.CurrentIndex(), 10);
    EXPECT_EQ(shownStars("Speed"), 3);
    EXPECT_EQ(price.CurrentViewer(), 150);
}

TEST(PanelReview, ArtifactDrawsAndLevelUpsReportWhatIsShortAndSpendNothing) {
    TempFolder folder;
    const std::filesystem::path dataDir = folder / "data";
    ResetToday(dataDir);
    WriteSave(dataDir, "ItemManager",
              R"({"list":[{"k":"gold","v":100,"m":100},{"k":"dailyArtifactGold","v":1,"m":1}]})");
    WriteSave(dataDir, "ArtifactManager", R"({"list":[{"k":"speed","io":true,"lv":9,"exp":0}]})");
    // Ad-free, so that the advertisement draw pays out at once.
    WriteSave(dataDir, "UserProfileInfoManager",
              R"({"PlayTimeRewardData":{"pt":0,"c":0},"GameProgressData":{"c":[]},"ia":true,"iq":false})");
    TestGame game({.dataDir = dataDir});
    Item& gold = *game->ItemManager().GetItem("gold");

    game.Play("wait 1\ntap btnArtifact\nwait 1");
    EXPECT_EQ(TextIn("LobbyPopupArtifact/tmpKeyCount"), "-");
    EXPECT_EQ(TextIn("LobbyPopupArtifact/tmpDailyNeedGold"), "300");
    EXPECT_EQ(InPopup("LobbyPopupArtifact/tmpDailyNeedGold").Require<Text>().color, kPureRed);
    game.Play("tap btnKey\nwait 0.2\nexpect Not enough Artifact Keys\nwait 3");
    // One gold draw is left, but not the gold for it.
    game.Play("tap btnGold\nwait 0.2\nexpect Not enough Gold!\nwait 3");
    EXPECT_EQ(gold.Value(), 100);
    EXPECT_EQ(Count(game, "dailyArtifactGold"), 1);

    // The repeat of the last gold draw of the day is refused for the draws, not the gold.
    gold.SetValue(1000);
    game.Play("tap btnGold\nuntil PopupGacha");
    EXPECT_TRUE(IsShown("PopupGacha/goMore"));
    EXPECT_EQ(gold.Value(), 700);
    game.Play("tap btnCallback\nwait 0.2\nexpect Not enough Gold Draws\nwait 3");
    EXPECT_EQ(gold.Value(), 700);
    EXPECT_THROW(Popup("PopupGacha"), std::runtime_error);

    // An advertisement draw offers no repeat.
    game.Play("tap btnAds\nuntil PopupGacha");
    EXPECT_FALSE(IsShown("PopupGacha/goMore"));
    game.Play("tap btnOk\nwait 1");

    // At the highest level a level-up is refused for experience, and costs nothing.
    game.Play("tap speed\nuntil LobbyPopupArtiUpgrade");
    EXPECT_EQ(TextIn("LobbyPopupArtiUpgrade/tmpProductValue"), "MAX");
    game.Play("tap btnUpgrade\nwait 0.2\nexpect Needs more copies\nwait 3");
    EXPECT_EQ(gold.Value(), 700);

    // A second cell does nothing while the level-up popup is open.
    auto& upgrade = Popup("LobbyPopupArtiUpgrade").Require<UiLobbyArtifactUpgrade>();
    Popup("LobbyPopupArtifact")
        .Require<UiLobbyArtifact>()
        .OnSelect(InPopup("LobbyPopupArtifact/gold_regen").Require<UiArtifactCell>());
    game.Play("wait 0.2");
    EXPECT_EQ(UiDepthManager::PopupList().size(), 2u);
    EXPECT_EQ(upgrade.ArtifactInfo->Row().Key, "speed");

    // Browsing goes round the table's order both ways.
    const auto& artifacts = game->ArtifactManager().List();
    for (std::size_t step = 0; step < artifacts.size(); ++step) upgrade.OnClickRight();
    EXPECT_EQ(upgrade.ArtifactInfo.Get(), artifacts[6]);
    upgrade.SetInfo(*artifacts.front());
    upgrade.OnClickLeft();
    EXPECT_EQ(upgrade.ArtifactInfo.Get(), artifacts.back());
    upgrade.OnClickRight();
    EXPECT_EQ(upgrade.ArtifactInfo.Get(), artifacts.front());

    // Once it is closed, a cell opens a new one.
    game.Play("back\nwait 1\ntap gold_regen\nuntil LobbyPopupArtiUpgrade");
}

} // namespace
} // namespace brimvale::test
