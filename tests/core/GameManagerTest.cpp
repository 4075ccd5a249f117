/*
 * Starts the whole game and checks the order in which it becomes ready, when it writes its saves
 * and when it must not. Most tests use the item save as a probe: they delete it or plant a known
 * one, let the game go on, and look at what is on disk. Cases about shutdown or a failed start run
 * in a process of their own, so that the end of the game is over before the files are checked.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/wait.h>

#include <cstdlib>
#include <typeindex>

#include "core/events/ObjectiveEvent.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Files.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "gameplay/effects/EffecManager.h"
#include "gameplay/run/InputController.h"
#include "gameplay/run/LobbyController.h"
#include "gameplay/run/MainController.h"
#include "gameplay/run/TimeConroller.h"
#include "gameplay/spawning/IngameItemManager.h"
#include "gameplay/spawning/SpawnManager.h"
#include "progression/artifacts/ArtifactManager.h"
#include "progression/difficulty/GameDifficultModeManager.h"
#include "progression/items/ItemManager.h"
#include "progression/items/RewardManager.h"
#include "progression/missions/AchieveManager.h"
#include "progression/missions/MissionManager.h"
#include "progression/pass/PassManager.h"
#include "progression/periods/TimePeriodManager.h"
#include "progression/profile/UserProfileInfoManager.h"
#include "progression/shop/ProductManager.h"
#include "progression/skins/AvatarManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "saves/UserDataManager.h"
#include "support/basic/OwnProcess.h"
#include "support/game/TestGame.h"

namespace brimvale::test {
namespace {

namespace fs = std::filesystem;

// Relative to the data folder of the game under test.
const fs::path kItems = "SaveData/ItemManager.json";

/// What the game looked like when it announced that its components were ready.
struct StartWatcher : Tracked {
    void OnInitialize(const EventData<GameManager>& event) {
        GameManager& game = *event.data;
        ++raised;
        // Taken down inside the event, since the state that matters is the one at that moment and
        // not after it.
        everyComponentReady = std::ranges::all_of(
            game.SystemComponents(), [](const ISystemComponent* each) { return each->IsInitialized(); });
        readyTooSoon = game.IsInitialized() || game.InputController();
    }

    int raised = 0;
    // This flag and the next start at their failing values, so an event that never came cannot
    // pass for a good start.
    bool everyComponentReady = false;
    bool readyTooSoon = true;
};

TEST(GameManager, HoldsItsTwentyComponentsInOrderAndIsReadyOnlyAfterTheSavesAreApplied) {
    StartWatcher watcher;
    // Must come before the TestGame, whose constructor already raises the event.
    ObjectiveEvent<GameManager>::AddEvent(EObjectEvent::OnGameManagerInitialize,
                                          Bind<&StartWatcher::OnInitialize>(watcher));
    // Without the usual wait, the test can see the components ready while the game itself is not
    // yet.
    TestGame game({.waitUntilReady = false});
    EXPECT_EQ(watcher.raised, 1);
    EXPECT_TRUE(watcher.everyComponentReady);
    EXPECT_FALSE(watcher.readyTooSoon);

    const std::vector<std::type_index> order{
        typeid(TimeConroller),          typeid(LobbyController),
        typeid(MainController),         typeid(TimePeriodManager),
        typeid(SoundManager),           typeid(ItemManager),
        typeid(SpawnManager),           typeid(GameDifficultModeManager),
        typeid(AvatarManager),          typeid(EffecManager),
        typeid(IngameItemManager),      typeid(ArtifactManager),
        typeid(RewardManager),          typeid(MissionManager),
        typeid(AchieveManager),         typeid(PassManager),
        typeid(TutorialManager),        typeid(ProductManager),
        typeid(UserProfileInfoManager), typeid(UserData::UserDataManager)};
    std::vector<std::type_index> components;
    for (const ISystemComponent* component : game->SystemComponents())
        components.emplace_back(typeid(*component));
    EXPECT_EQ(components, order);
    // Compares addresses: the list holds the very objects that the accessors return.
    EXPECT_EQ(game->SystemComponents().front(), &game->TimeConroller());
    EXPECT_EQ(game->SystemComponents().back(), &game->UserDataManager());

    ASSERT_TRUE(game.RunUntil([&] { return game->IsInitialized(); }, 10));
    EXPECT_NE(game->InputController(), nullptr);
    EXPECT_TRUE(game->UserDataManager().IsInitialized());
}

TEST(GameManager, SavesEveryTwentyRealSecondsEvenWhilePaused) {
    TestGame game;
    const fs::path items = game.DataFolder() / kItems;
    // Game time stands still from here, so only a timer on real time can bring the saves.
    Time::SetScale(0);
    std::vector<double> saves;
    fs::remove(items);
    while (Time::RealNow() < 65) {
        game.Wait(0.25);
        // `remove` is true only if the file was there, so each hit is one new save, and deleting
        // it lets the next one show. Looking every quarter of a second is why the gaps below are
        // allowed to be 0.3 off.
        if (fs::remove(items)) saves.push_back(Time::RealNow());
    }
    // The scale is global and would otherwise stay at zero for whatever runs next.
    Time::SetScale(1);

    ASSERT_EQ(saves.size(), 3u);
    EXPECT_NEAR(saves[1] - saves[0], 20, 0.3);
    EXPECT_NEAR(saves[2] - saves[1], 20, 0.3);
}

TEST(GameManager, AScenesOwnCopyOnlyAsksTheFirstToSave) {
    TestGame game;
    GameManager& first = GameManager::Instance();
    const std::vector<ISystemComponent*> components = first.SystemComponents();
    const ItemManager* items = &first.ItemManager();
    game.Wait(1);
    fs::remove(game.DataFolder() / kItems);

    LoadScene("Lobby");
    // Far shorter than the 20 seconds between regular saves, so a file that is back by now points
    // to the new scene's request.
    game.Wait(0.5);
    EXPECT_EQ(&GameManager::Instance(), &first);
    // The same pointers as before the load, so the components were kept and not built again.
    EXPECT_EQ(first.SystemComponents(), components);
    EXPECT_EQ(&first.ItemManager(), items);
    EXPECT_TRUE(
        std::ranges::all_of(components, [](const ISystemComponent* each) { return each->IsInitialized(); }));
    EXPECT_TRUE(fs::exists(game.DataFolder() / kItems));
    EXPECT_THAT(game.LogText(), testing::HasSubstr("A GameManager is already running"));
}

TEST(GameManager, NothingIsSavedAtShutdown) {
    const TempFolder data;
    InOwnProcess([&] {
        TestGame game({.dataDir = data.Path()});
        game->ItemManager().GetItem("gold")->AddValue(123);
        game.Wait(1);
        // The last step before the game shuts down: a folder that exists afterwards can only come
        // from the shutdown itself.
        fs::remove_all(data / "SaveData");
    });
    EXPECT_FALSE(fs::exists(data / "SaveData"));
}

TEST(GameManager, ADamagedTableEndsTheProgramNamingItAndTouchesNoSave) {
    const TempFolder folder;
    // The table is damaged in a copy, so the resources that other tests read stay whole.
    fs::copy(BuildFolder() / "resources", folder / "resources", fs::copy_options::recursive);
    fs::resize_file(folder / "resources/Table/TableMission.bytes", 50);
    fs::create_directories(folder / "data/SaveData");
    const std::string saved = R"({"data":[{"k":"gold","v":77,"m":77}]})";
    ReplaceFile(folder / "data" / kItems, saved);
    // Long enough to pass a regular save, so a game that started in spite of the damage would
    // overwrite the planted file.
    ReplaceFile(folder / "script", "wait 30\n");

    const std::string command = fmt::format("'{}' --data-dir '{}' --resources '{}' '{}' 2>'{}'",
                                            (BuildFolder() / "brimvale-drive").string(),
                                            (folder / "data").string(), (folder / "resources").string(),
                                            (folder / "script").string(), (folder / "errors").string());
    const int status = std::system(command.c_str());
    // `std::system` returns a wait status, and its exit code may be read only when this holds.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_THAT(ReadFile(folder / "errors"), testing::HasSubstr("Table/TableMission.bytes"));
    EXPECT_EQ(ReadFile(folder / "data" / kItems), saved);
    // The planted file is still alone, with no other save beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "data/SaveData"), {}), 1);
}

} // namespace
} // namespace brimvale::test
