/*
 * Tests when a tutorial may start and what an abandoned one leaves behind. Each test writes save
 * files for a player past the first tutorial, starts a game on them and requests the artifact
 * tutorial. Two games run one after the other in processes of their own over the same folder, so
 * the second sees only what the first one saved.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/scene/SceneObject.h"
#include "progression/profile/UserProfileInfoManager.h"
#include "progression/tutorial/TutorialInfo.h"
#include "progression/tutorial/TutorialManager.h"
#include "support/basic/OwnProcess.h"
#include "support/game/TestGame.h"

namespace brimvale::test {
namespace {

/// A player who has cleared the first tutorial, in the lobby with no panel open.
GameSetup AfterTheFirstTutorial(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir / "SaveData");
    // Recording "st" as cleared lets the artifact tutorial start on request. Both files have to be
    // in place before the TestGame is built from the returned setup.
    ReplaceFile(dataDir / "SaveData" / "TutorialManager.json", R"({"data":[{"k":"st"}]})");
    ReplaceFile(dataDir / "preferences.json", R"({"lang":"En","syn":1})");
    return {.dataDir = dataDir, .returningPlayer = false};
}

TEST(TutorialSteps, RequestsWaitForTheSynchronizedAccount) {
    TempFolder folder;
    TestGame game(AfterTheFirstTutorial(folder / "data"));
    game->UserProfileInfoManager().SetSynchronization(false);
    // The log's length is taken just before the request. An equal length afterwards shows that the
    // request was put off silently, without a warning or an error.
    const std::size_t logged = game.LogText().size();
    game->TutorialManager().RequestTutorial("artifact");
    EXPECT_EQ(game->TutorialManager().CurrentProcess(), nullptr);
    EXPECT_EQ(game.LogText().size(), logged);
}

// The artifact tutorial's second step points at an artifact of the panel, which is not open.
TEST(TutorialSteps, AStepWithNothingToPointAtEndsTheTutorialUnclearedAndUncovered) {
    TempFolder folder;
    // The folder and the setup live outside both processes, so the second game opens the same data
    // folder as the first.
    const GameSetup setup = AfterTheFirstTutorial(folder / "data");
    InOwnProcess([&] {
        TestGame game(setup);
        TutorialManager& tutorials = game->TutorialManager();
        tutorials.RequestTutorial("artifact");
        // The tap finishes the first card and moves on to the step that has no target.
        game.Play("wait 1\nexpect Artifacts help\ntap btnCover\nwait 1");
        // The ended tutorial stays the current one, neither cleared nor active, and the canvas is
        // hidden so that it no longer covers the lobby.
        ASSERT_NE(tutorials.CurrentProcess(), nullptr);
        EXPECT_FALSE(tutorials.CurrentProcess()->IsClear());
        EXPECT_FALSE(tutorials.CurrentProcess()->IsActiavte());
        EXPECT_FALSE(tutorials.TutorialCanvas().IsActiveSelf());
        EXPECT_NE(game.LogText().find("has no target"), std::string::npos);
        // The lobby is free to use.
        game.Play("tap btnQuests\nwait 1\nback\nwait 21");
    });
    InOwnProcess([&] {
        TestGame game(setup);
        // The save still holds the one entry written above, so the abandoned tutorial was not
        // recorded as cleared and can be requested again in a new game.
        EXPECT_EQ(game->TutorialManager().SaveUserData().data->size(), 1u);
        game->TutorialManager().RequestTutorial("artifact");
        game.Play("wait 1\nexpect Artifacts help");
    });
}

} // namespace
} // namespace brimvale::test
