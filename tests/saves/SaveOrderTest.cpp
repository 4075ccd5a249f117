/*
 * Checks the order in which the game loads, hands over and writes its save files, mostly by
 * looking for known messages in its log. Positions turns the expected messages into offsets, and
 * IsAscending asks whether all are there and in that order. Saves are reached in two ways: by
 * waiting for the autosave, and by calling RequestLocalSave for chosen managers or for all of
 * them.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sstream>

#include "progression/items/ItemManager.h"
#include "progression/items/RewardManager.h"
#include "progression/missions/MissionManager.h"
#include "saves/SaveFolder.h"
#include "saves/UserDataManager.h"
#include "support/basic/LogCapture.h"
#include "support/game/TestGame.h"

namespace brimvale::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAreArray;

/// Where each text first stands in the log, in the order given; -1 for one that is not there.
std::vector<std::ptrdiff_t> Positions(const std::string& log, const std::vector<std::string>& texts) {
    std::vector<std::ptrdiff_t> positions;
    for (const std::string& text : texts) {
        // Takes the first match, so each text must be one that does not turn up earlier for
        // another reason.
        const std::size_t at = log.find(text);
        positions.push_back(at == std::string::npos ? -1 : static_cast<std::ptrdiff_t>(at));
    }
    return positions;
}

bool IsAscending(const std::vector<std::ptrdiff_t>& positions) {
    // A missing text has to be ruled out on its own: -1 in front, as in -1, 40, 90, would still
    // count as sorted.
    return std::ranges::none_of(positions, [](std::ptrdiff_t at) { return at < 0; }) &&
           std::ranges::is_sorted(positions);
}

// Each record below makes its manager say that it was handed one, so the log shows the order of the
// hand-over.
TEST(SaveOrder, TheStartReadsEveryFileAndThenHandsTheRecordsOverItemsFirstPeriodsLast) {
    TempFolder folder;
    const SaveFolder saves(folder / "data");
    const std::pair<const char*, const char*> files[] = {
        {"ItemManager", R"({"list":[]})"},
        {"AvatarManager", R"({"ci":0,"list":[]})"},
        {"ArtifactManager", R"({"list":[]})"},
        {"GameDifficultModeManager", R"({"dictionary":{}})"},
        {"MissionManager", R"({"list":[]})"},
        {"AchieveManager", R"(null)"},
        {"UserProfileInfoManager", R"({"PlayTimeRewardData":{"pt":0,"c":0}})"},
        {"PassManager", R"({"list":null})"},
        {"TutorialManager", R"({"data":[{"k":"unheard"}]})"},
        {"ProductManager", R"({"data":null})"},
        {"TimePeriodManager", R"({"tpDic":{"Daily":{"k":"Daily","lt":0}},"list":[]})"},
    };
    for (const auto& [key, text] : files) saves.Write(key, text);

    TestGame game({.dataDir = folder / "data"});
    const std::string log = game.LogText();
    // The line about AchieveManager comes first although its manager takes its record sixth: its
    // null is reported while the files are read, before the first hand-over.
    EXPECT_TRUE(IsAscending(Positions(log,
                                      {
                                          "Cannot load " + saves.File("AchieveManager").string(),
                                          "UserDataManager: LoadUserData - items is null or empty",
                                          "Dataempty : AvatarManager",
                                          "Dataempty : ArtifactManager",
                                          "Dataempty : GameDifficultModeManager",
                                          "퀘스트 없음 : MissionManager",
                                          "데이터 비어있음 : AchieveManager",
                                          "유저 게임 진행도 정보 비어있음",
                                          "passData 비어있음",
                                          "TutorialManager 해당 키 존재하지 않음 unheard",
                                          "productData 비어있음",
                                          "OnTimePeriod Daily",
                                          "UserDataManager Initialized successfully.",
                                      })))
        << log;
    // The new day that the periods announced acted on what had been loaded.
    EXPECT_FALSE(game->MissionManager().ActiavteList().empty());
}

// The autosave writes the files of the managers in the order in which the game created them.
TEST(SaveOrder, TheAutosaveWritesEveryTwentySecondsPeriodsFirstProfileLast) {
    TempFolder folder;
    TestGame game({.dataDir = folder / "data"});
    const SaveFolder saves(game.DataFolder());
    game.Wait(19);
    // One second short of the first autosave there is not even a folder, so the start itself
    // writes nothing.
    EXPECT_FALSE(fs::exists(saves.Path()));
    game.Wait(2);
    // This file is the last to be written, so once it exists the log holds the whole save.
    ASSERT_TRUE(fs::exists(saves.File("UserProfileInfoManager")));

    const std::string log = game.LogText();
    const auto saved = [&](const char* key) -> std::string {
        return fmt::format("Successfully saved {} locally at {}", key, saves.File(key).string());
    };
    EXPECT_TRUE(IsAscending(
        Positions(log, {std::string("RequestSave"), saved("TimePeriodManager"), saved("ItemManager"),
                        saved("GameDifficultModeManager"), saved("AvatarManager"), saved("ArtifactManager"),
                        saved("MissionManager"), saved("AchieveManager"), saved("PassManager"),
                        saved("TutorialManager"), saved("ProductManager"), saved("UserProfileInfoManager")})))
        << log;
    // Eleven managers, eleven files: a leftover temporary file would be counted as well.
    EXPECT_EQ(std::distance(fs::directory_iterator(saves.Path()), fs::directory_iterator()), 11);

    game->ItemManager().GetItem("gold")->SetValue(4321);
    // 21 seconds have passed, so 18 more make 39, short of the second autosave at 40, and the file
    // still holds 0. The 3 after that make 42.
    game.Wait(18);
    EXPECT_EQ(saves.Json("ItemManager")["list"][0]["v"], 0);
    game.Wait(3);
    EXPECT_EQ(saves.Json("ItemManager")["list"][0]["v"], 4321);
}

TEST(SaveOrder, ASaveOfSomeManagersWritesOnlyTheirFiles) {
    TempFolder folder;
    TestGame game({.dataDir = folder / "data"});
    const SaveFolder saves(game.DataFolder());
    // RewardManager is in the list but has no file of its own, so three managers give two names.
    game->UserDataManager().RequestLocalSave(std::vector<ISystemComponent*>{
        &game->MissionManager(), &game->ItemManager(), &game->RewardManager()});
    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator(saves.Path())) written.push_back(entry.path().filename());
    std::ranges::sort(written);
    EXPECT_THAT(written, ElementsAreArray({"ItemManager.json", "MissionManager.json"}));
}

TEST(SaveOrder, AFileThatCannotBeWrittenLeavesTheOthersWritten) {
    TempFolder folder;
    TestGame game({.dataDir = folder / "data"});
    const SaveFolder saves(game.DataFolder());
    // A folder under the file's name makes this one write fail, whatever rights the test runs
    // with.
    fs::create_directories(saves.File("PassManager")); // where the file should go
    // Opened after the start, so the counts cover the save below: 1 failure and 10 successes for
    // the 11 files.
    LogCapture log;
    game->UserDataManager().RequestLocalSave(game->SystemComponents());
    EXPECT_EQ(log.Count("Local save failed: "), 1);
    EXPECT_EQ(log.Count("Successfully saved "), 10);
    // The profile is written last, after PassManager, so its file shows that the save went on past
    // the failure.
    EXPECT_TRUE(fs::exists(saves.File("UserProfileInfoManager")));
    EXPECT_TRUE(fs::is_directory(saves.File("PassManager")));
}

} // namespace
} // namespace brimvale::test
