#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/scene/SceneObject.h"
#include "progression/tutorial/TutorialInfo.h"
#include "progression/tutorial/TutorialManager.h"
#include "support/game/TestGame.h"

namespace brimvale::test {
namespace {

std::string CurrentKey(const TutorialManager& tutorials) {
    const TutorialInfo* current = tutorials.CurrentProcess();
    return current ? current->Row().Key : "";
}

// The artifact tutorial follows the first one. It may start while the first is still active, so that it
// follows it at once; once the tutorial started last has ended, none starts until the game starts again.
TEST(TutorialReview, ATutorialStartsOnlyAfterItsConditionAndNotOnceTheLastOneHasEnded) {
    TempFolder folder;
    const std::filesystem::path dataDir = folder / "data";
    std::filesystem::create_directories(dataDir / "SaveData");
    ReplaceFile(dataDir / "SaveData" / "TutorialManager.json", R"({"data":[{"k":"gone"}]})");
    ReplaceFile(dataDir / "preferences.json", R"({"lang":"En"})");
    TestGame game({.dataDir = dataDir, .returningPlayer = false});
    TutorialManager& tutorials = game->TutorialManager();

    // The first tutorial comes once the player has chosen which progress to keep.
    game.Play("until PopupDataSelect\ntap btnClient\nwait 1\nexpect Welcome");
    EXPECT_NE(game.LogText().find("TutorialManager 해당 키 존재하지 않음 gone"), std::string::npos);
    ASSERT_EQ(CurrentKey(tutorials), "st");
    tutorials.RequestTutorial("artifact");
    EXPECT_EQ(CurrentKey(tutorials), "st") << "started before the first tutorial was cleared";

    // The last step's copy of the start button starts the run.
    game.Play(
        "tap btnCover\nwait 1\ntap btnCover\nwait 1\ntap btnCover\nwait 1\ntap TutorialCanvas/btnStart");
    game.Play("until uiMainCanvas");
    const TutorialInfo& first = *tutorials.CurrentProcess();
    EXPECT_TRUE(first.IsClear());
    EXPECT_TRUE(first.IsActiavte());

    tutorials.RequestTutorial("artifact");
    ASSERT_EQ(CurrentKey(tutorials), "artifact");
    // Its card's finish ends the first; its next step has no artifact panel to point at, which ends it too.
    game.Play("wait 0.5\nexpect Artifacts help\ntap btnCover\nwait 0.5");
    EXPECT_FALSE(first.IsActiavte());
    const TutorialInfo& second = *tutorials.CurrentProcess();
    EXPECT_FALSE(second.IsActiavte());
    EXPECT_FALSE(second.IsClear());

    tutorials.RequestTutorial("artifact");
    EXPECT_FALSE(second.IsActiavte());
    EXPECT_FALSE(tutorials.TutorialCanvas().IsActiveSelf());
}

} // namespace
} // namespace brimvale::test
