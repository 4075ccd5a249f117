/*
 * Plays the lobby through scripted taps and checks what is still there at the next start. Each
 * start of a playthrough runs in its own process on the same data folder with a set date, so state
 * passes from one to the next through the files alone. A session whose progress matters later ends
 * with a wait of 21 seconds, by which time the save files are written; cutting it short would lose
 * that progress. The last test pins the order of the game's components and the names of their save
 * files.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <typeinfo>

#include "core/ISystemComponent.h"
#include "engine/base/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "gameplay/run/PlayerManager.h"
#include "gameplay/units/Player.h"
#include "progression/artifacts/ArtifactManager.h"
#include "progression/items/ItemManager.h"
#include "progression/missions/AchieveManager.h"
#include "progression/missions/MissionManager.h"
#include "progression/pass/PassManager.h"
#include "progression/profile/UserProfileInfoManager.h"
#include "progression/shop/ProductManager.h"
#include "progression/skins/AvatarManager.h"
#include "support/basic/OwnProcess.h"
#include "support/game/SaveFiles.h"
#include "support/game/TestGame.h"

namespace brimvale::test {
namespace {

// A Tuesday; the next day, the next Monday and the first of the next month follow.
constexpr std::string_view kDay = "2030-01-15T12:00:00Z";
constexpr std::string_view kNextDay = "2030-01-16T12:00:00Z";
// Still in January, so a monthly limit must hold on this date while a weekly one has started
// afresh.
constexpr std::string_view kNextWeek = "2030-01-21T12:00:00Z";
constexpr std::string_view kNextMonth = "2030-02-01T12:00:00Z";

/// A player who has played for a while: a mission and two achievement tiers done, two pass steps reached,
/// five minutes of play toward the gift, an artifact ready to level, and some gold and gems.
void PrepareReturningPlayer(const std::filesystem::path& dataDir) {
    using namespace std::chrono;
    // The last resets fall on the very moment of the first session, so that start begins no new
    // period and leaves the prepared missions alone.
    WriteLastResets(dataDir, sys_days(year(2030) / 1 / 15) + hours(12));
    WriteSave(dataDir, "ItemManager",
              R"({"list":[{"k":"gold","v":1900,"m":1900},{"k":"gem","v":1000,"m":1000},)"
              R"({"k":"artifactKey","v":1,"m":1}]})");
    // play_3 is complete but unclaimed, and it comes first, which is why the script claims it as
    // Quest1.
    WriteSave(dataDir, "MissionManager",
              R"({"list":[{"k":"play_3","p":3,"ir":false},{"k":"survive_45","p":0,"ir":false},)"
              R"({"k":"fall_5","p":0,"ir":false}]})");
    // Five plays cover two tiers and rc counts the claims so far, so the script can claim twice
    // and take it from 0 to 2.
    WriteSave(dataDir, "AchieveManager", R"({"list":[{"k":"play","p":5,"rc":0}]})");
    // Both steps are reached with neither of their rewards taken, so one claim has four rewards to
    // hand out once the pass is bought.
    WriteSave(dataDir, "PassManager",
              R"({"list":[{"k":"normal_1","inr":false,"ipr":false,"ic":true,"pg":30},)"
              R"({"k":"normal_2","inr":false,"ipr":false,"ic":true,"pg":30}]})");
    // pt is in seconds: 300 is the five minutes after which the gift can be claimed.
    WriteSave(dataDir, "UserProfileInfoManager",
              R"({"PlayTimeRewardData":{"pt":300,"c":0},"GameProgressData":{"c":[]},"ia":false,"iq":false})");
    // One exp at level 0 is enough for the script's single upgrade to level 1.
    WriteSave(dataDir, "ArtifactManager", R"({"list":[{"k":"gold_regen","io":true,"lv":0,"exp":1}]})");
}

std::int64_t Count(TestGame& game, std::string_view item) {
    return game->ItemManager().GetItem(item)->Value();
}

const ProductInfo& Product(TestGame& game, std::string_view key) {
    return *game->ProductManager().GetProductInfo(key);
}

// Throws on an unknown key, so a misspelt step stops the test with a message instead of handing
// back null.
const PassInfo& Step(TestGame& game, std::string_view key) {
    for (const PassInfo* step : game->PassManager().List()) {
        if (step->Row().Key == key) return *step;
    }
    throw std::runtime_error("no such pass step");
}

const ArtifactInfo& Artifact(TestGame& game, std::string_view key) {
    for (const ArtifactInfo* artifact : game->ArtifactManager().List()) {
        if (artifact->Row().Key == key) return *artifact;
    }
    throw std::runtime_error("no such artifact");
}

// Finds the player of the current run by searching the world for a PlayerManager that already has
// an owner. It gives null when there is none, as in the lobby, so callers must check. The pointer
// owns nothing and is good only while that run's player exists.
const Player* LivePlayer() {
    for (const auto& object : World::Current().Objects()) {
        if (const auto* players = object->GetInChildren<PlayerManager>(); players && players->Owner())
            return players->Owner().Get();
    }
    return nullptr;
}

/// What lasts: claims, purchases, the worn skin and the artifact's level.
void ExpectLastingProgress(TestGame& game) {
    // The play achievement is taken by position, so it has to stay first in the list.
    const AchieveInfo& played = *game->AchieveManager().List().front();
    EXPECT_EQ(played.RewardCount(), 2);
    // The script taps the reward of normal_1 alone, yet both steps must be claimed: one tap
    // collects every step reached, normal and premium.
    for (const char* step : {"normal_1", "normal_2"}) {
        EXPECT_TRUE(Step(game, step).NormalRewardInfo().IsRewarded()) << step;
        EXPECT_TRUE(Step(game, step).PremiumRewardInfo().IsRewarded()) << step;
    }
    EXPECT_TRUE(game->PassManager().GetCategory("normal")->IsPurchased());
    EXPECT_EQ(game->AvatarManager().CurrentPlayerbleAvatar().Row().Key, "face_2");
    EXPECT_EQ(Artifact(game, "gold_regen").Level(), 1);
    EXPECT_TRUE(game->UserProfileInfoManager().UserGameProgressManager().IsComplete("User_Hard_Open"));
}

// One step to a line; a name such as LobbyPopupShop/btnClose picks the button under that parent
// where several share a name. The order matters: the pass is bought before its rewards are
// claimed, so the premium ones come too, and face_2 is bought before it is selected. The press,
// moves and release drag the shop up by 600 pixels to bring pass_normal into reach. The two backs
// at the end close the upgrade popup and then the artifact panel.
constexpr std::string_view kEarnAndSpend = R"(
wait 2
tap btnQuests
wait 1
tap Quest1/btnReward
wait 1
tap btnAchieve
wait 1
tap play/btnReward
wait 1
tap play/btnReward
wait 1
tap LobbyPopupQuest/btnClose
wait 1
tap btnShow
wait 1
tap btnGetReward
wait 1
tap btnShop
wait 1
tap gold_large/btnPurchase
wait 2
tap gems_small/btnPurchase
wait 2
tap gems_small/btnPurchase
wait 2
tap free_keys/btnPurchase
wait 2
tap free_chest/btnPurchase
wait 2
press 270 700
move 270 500
move 270 300
move 270 100
release
wait 1
tap pass_normal/btnPurchase
wait 2
tap LobbyPopupShop/btnClose
wait 1
tap btnPass
wait 1
tap normal_1/btnGetReward
wait 3
tap LobbyPopupPass/btnClose
wait 1
tap btnSkin
wait 1
tap face_2
wait 1
tap btnBuy
wait 1
tap btnSelect
wait 1
tap LobbyPopupSkin/btnClose
wait 1
tap btnArtifact
wait 1
tap btnKey
wait 1
tap btnOk
wait 1
tap btnGold
wait 1
tap btnOk
wait 1
tap gold_regen
wait 1
tap btnUpgrade
wait 1
back
wait 1
back
wait 1
)";

// Five starts on one save: two on the first day, then one each on the next day, the next Monday
// and the first of the next month. gems_small sells out after two purchases and returns daily,
// free_keys returns weekly and free_chest monthly, so each later date frees one more of them while
// the lasting progress stays.
TEST(LobbyPlaythrough, WhatIsEarnedAndBoughtLastsAndEachPeriodResetsItsOwn) {
    TempFolder folder;
    const std::filesystem::path dataDir = folder / "data";
    PrepareReturningPlayer(dataDir);

    InOwnProcess([&] {
        TestGame game({.dataDir = dataDir, .date = std::string(kDay)});
        game.Play(kEarnAndSpend);

        const MissionInfo& claimed = *game->MissionManager().ActiavteList().front();
        EXPECT_TRUE(claimed.IsRewarded());
        EXPECT_EQ(game->UserProfileInfoManager().PlayTimeRewardSystem().RewardCount(), 1);
        EXPECT_FALSE(Product(game, "gems_small").IsEnablePurchased());
        // Checked before the process ends as well, so a failure in a later session points at
        // saving or loading and not at the earning.
        ExpectLastingProgress(game);
        // 1900 + 150 mission + 100 gift + 3000 bought + 300 chest - 2000 gems - 600 skin - 200 level + 350
        // pass.
        EXPECT_EQ(Count(game, "gold"), 2700);
        // One of the day's five went on the btnGold draw.
        EXPECT_EQ(Count(game, "dailyArtifactGold"), 4);

        // The gold of the mission opened the second mode, and the next run wears the new skin.
        game.Play("tap btnNext\nwait 1\ntap btnStart\nuntil uiMainCanvas\nwait 1");
        const Player* player = LivePlayer();
        // Must stop here on null, as the next lines read through the pointer.
        ASSERT_NE(player, nullptr);
        EXPECT_FLOAT_EQ(player->Stat().ValueOf(EStat::Speed), 38);
        EXPECT_FLOAT_EQ(player->Stat().ValueOf(EStat::Stamina), 7);
        game.Play("wait 21");
    });

    InOwnProcess([&] {
        // Same date as before, so the daily counts and claims must come back from the files
        // unchanged.
        TestGame game({.dataDir = dataDir, .date = std::string(kDay)});
        ExpectLastingProgress(game);
        EXPECT_TRUE(game->MissionManager().ActiavteList().front()->IsRewarded());
        EXPECT_EQ(game->UserProfileInfoManager().PlayTimeRewardSystem().RewardCount(), 1);
        EXPECT_EQ(Count(game, "dailyArtifactGold"), 4);
        EXPECT_FALSE(Product(game, "gems_small").IsEnablePurchased());
        // A sold-out product offers btnClosePurchase in place of btnPurchase, and tapping it only
        // gives the notice.
        game.Play("tap btnShop\nwait 1\ntap gems_small/btnClosePurchase\nexpect Sold out");
    });

    InOwnProcess([&] {
        TestGame game({.dataDir = dataDir, .date = std::string(kNextDay)});
        ExpectLastingProgress(game);
        // The new day brings a fresh set of missions, so the claim made yesterday must not show on
        // any of them.
        for (const auto& mission : game->MissionManager().ActiavteList()) EXPECT_FALSE(mission->IsRewarded());
        EXPECT_EQ(game->MissionManager().ActiavteList().size(), 3u);
        EXPECT_EQ(game->UserProfileInfoManager().PlayTimeRewardSystem().RewardCount(), 0);
        EXPECT_EQ(Count(game, "dailyArtifactGold"), 5);
        EXPECT_TRUE(Product(game, "gems_small").IsEnablePurchased());
        // Taken yesterday, and a change of day alone must not free these two.
        EXPECT_FALSE(Product(game, "free_keys").IsEnablePurchased());
        EXPECT_FALSE(Product(game, "free_chest").IsEnablePurchased());
        game.Play(
            "tap btnShop\nwait 1\ntap gems_small/btnPurchase\nwait 2\ntap LobbyPopupShop/btnClose\nwait 21");
    });

    InOwnProcess([&] {
        TestGame game({.dataDir = dataDir, .date = std::string(kNextWeek)});
        ExpectLastingProgress(game);
        EXPECT_TRUE(Product(game, "free_keys").IsEnablePurchased());
        // Six days on but in the same month, so the chest is still taken.
        EXPECT_FALSE(Product(game, "free_chest").IsEnablePurchased());
        game.Play("wait 21");
    });

    InOwnProcess([&] {
        // No wait for saving follows, since no later session reads this folder.
        TestGame game({.dataDir = dataDir, .date = std::string(kNextMonth)});
        ExpectLastingProgress(game);
        EXPECT_TRUE(Product(game, "free_chest").IsEnablePurchased());
    });
}

// The first tutorial, which comes once the player has chosen which progress to keep, has text cards, a
// pointer at the levels and a copy of the start button; the second, on the next start, points at the artifact
// that the player owns.
TEST(LobbyPlaythrough, TutorialsRunTheirStepsOnceAndStayCleared) {
    TempFolder folder;
    const std::filesystem::path dataDir = folder / "data";
    PrepareReturningPlayer(dataDir);
    // The file has no "syn" entry, which would mark the choice between device and cloud as made,
    // so the first start asks with PopupDataSelect.
    ReplaceFile(dataDir / "preferences.json", R"({"lang":"En"})");
    const GameSetup setup{.dataDir = dataDir, .date = std::string(kDay), .returningPlayer = false};

    InOwnProcess([&] {
        TestGame game(setup);
        // btnClient keeps the progress on the device. The prepared save must survive this choice,
        // because the second tutorial points at its gold_regen.
        game.Play("until PopupDataSelect\ntap btnClient\nwait 1\nexpect Welcome");
        // Each tap on btnCover moves one card on: from the welcome to the levels, to the controls,
        // and then to the copy of the start button.
        game.Play("tap btnCover\nwait 1\ntap btnCover\nwait 1\ntap btnCover\nwait 1");
        // Starting the run is the tutorial's last step; the 21 seconds in the run let its "st"
        // record reach the file.
        game.Play("tap btnStart\nuntil uiMainCanvas\nwait 21");
    });

    InOwnProcess([&] {
        TestGame game(setup);
        // Here btnCover passes the opening card, and the tap on gold_regen goes through the
        // pointer to open the upgrade popup.
        game.Play("wait 2\ntap btnArtifact\nwait 1\ntap btnCover\nwait 1\ntap gold_regen\nwait 1");
        game.Play("until LobbyPopupArtiUpgrade\nback\nwait 1\nback\nwait 21");
    });

    InOwnProcess([&] {
        TestGame game(setup);
        // Read before anything is tapped, so it shows what the first two sessions left. The text
        // is compared exactly, which also fixes the order: the first tutorial, then the artifact
        // one.
        const std::string saved = ReadFile(dataDir / "SaveData" / "TutorialManager.json");
        EXPECT_EQ(saved, R"({"data":[{"k":"st"},{"k":"artifact"}]})");
        // Nothing covers the lobby or the panel any more.
        game.Play("wait 2\ntap btnArtifact\nwait 1\ntap gold_regen\nuntil LobbyPopupArtiUpgrade");
    });
}

// The first tutorial is asked for when the account becomes synchronized, not at every start: one left
// unfinished does not come back.
TEST(LobbyPlaythrough, AnUnfinishedFirstTutorialIsNotForcedAtTheNextStart) {
    TempFolder folder;
    const GameSetup setup{.dataDir = folder / "data", .date = std::string(kDay), .returningPlayer = false};

    InOwnProcess([&] {
        TestGame game(setup);
        // The choice is made and the welcome card is up, but the card is never tapped. The wait
        // then saves the synchronized account with the tutorial still open.
        game.Play("until PopupDataSelect\ntap btnClient\nwait 1\nexpect Welcome\nwait 21");
    });

    InOwnProcess([&] {
        TestGame game(setup);
        EXPECT_TRUE(game->UserProfileInfoManager().IsAccountSynchronization());
        // The empty list proves that the tutorial was not recorded as done, so it stays away only
        // because the account is already synchronized.
        EXPECT_EQ(ReadFile(setup.dataDir / "SaveData" / "TutorialManager.json"), R"({"data":[]})");
        // Nothing covers the start button.
        game.Play("wait 3\ntap btnStart\nuntil uiMainCanvas");
    });
}

// Gives the class name without its namespace, as in "brimvale::ItemManager" to "ItemManager".
// typeid looks through the reference to the object's real class. Should demangling fail, the raw
// name is used.
std::string TypeNameOf(const ISystemComponent& component) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status);
    std::string shown = status == 0 ? name : typeid(component).name();
    // __cxa_demangle allocates its result with malloc, so it is released with free, which also
    // accepts the null of a failure.
    std::free(name);
    const std::size_t scope = shown.rfind("::");
    // The check for npos is needed: npos + 2 wraps round to 1 and would cut the first letter off a
    // name without a scope.
    return scope == std::string::npos ? shown : shown.substr(scope + 2);
}

TEST(LobbyPlaythrough, TheGameHoldsItsTwentyComponentsInOrderAndSavesElevenFiles) {
    TestGame game;
    std::vector<std::string> components;
    for (const ISystemComponent* component : game->SystemComponents())
        components.push_back(TypeNameOf(*component));
    // A vector, so the order counts too. Pushes to the cloud depend on it: TimePeriodManager goes
    // up ahead of ItemManager.
    EXPECT_EQ(components,
              (std::vector<std::string>{
                  "TimeConroller",   "LobbyController", "MainController",         "TimePeriodManager",
                  "SoundManager",    "ItemManager",     "SpawnManager",           "GameDifficultModeManager",
                  "AvatarManager",   "EffecManager",    "IngameItemManager",      "ArtifactManager",
                  "RewardManager",   "MissionManager",  "AchieveManager",         "PassManager",
                  "TutorialManager", "ProductManager",  "UserProfileInfoManager", "UserDataManager"}));

    game.Play("wait 21");
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(game.DataFolder() / "SaveData"))
        files.insert(entry.path().filename().string());
    // Compared as sets, since a directory is listed in no fixed order. A stray extra file fails
    // this as surely as a lacking one; the other nine components must leave none.
    EXPECT_EQ(files, (std::set<std::string>{"AchieveManager.json", "ArtifactManager.json",
                                            "AvatarManager.json", "GameDifficultModeManager.json",
                                            "ItemManager.json", "MissionManager.json", "PassManager.json",
                                            "ProductManager.json", "TimePeriodManager.json",
                                            "TutorialManager.json", "UserProfileInfoManager.json"}));
}

} // namespace
} // namespace brimvale::test
