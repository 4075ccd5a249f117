#include <gtest/gtest.h>

#include <chrono>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "screens/widgets/UiLobbyReddot.h"
#include "support/game/SaveFiles.h"
#include "support/game/TestGame.h"

// The lobby's gift button shows a red dot when a new day has refilled the daily items at start-up.
namespace brimvale::test {
namespace {

bool GiftDotShown() {
    const auto find = [](auto& self, const SceneObject& object) -> const UiLobbyReddot* {
        if (const auto* dot = object.Get<UiLobbyReddot>();
            dot && dot->reddotKey == EReddotKey::DailyLoginBonus)
            return dot;
        for (const auto& child : object.Children()) {
            if (const UiLobbyReddot* found = self(self, *child)) return found;
        }
        return nullptr;
    };
    for (const auto& object : World::Current().Objects()) {
        if (const UiLobbyReddot* dot = find(find, *object)) return dot->goReddot->IsActive();
    }
    throw StepFailure("the lobby has no gift button with a red dot");
}

class GiftRedDot : public testing::TestWithParam<bool> {};

TEST_P(GiftRedDot, IsLitByANewDayUntilTheGiftIsClaimed) {
    const bool newDay = GetParam();
    using namespace std::chrono;
    TempFolder folder;
    const std::filesystem::path dataDir = folder / "data";
    WriteLastResets(dataDir, sys_days(year(2030) / 1 / 15) + hours(12));
    WriteSave(dataDir, "UserProfileInfoManager",
              R"({"PlayTimeRewardData":{"pt":0,"c":0},"GameProgressData":{"c":[]},"ia":false,"iq":false})");

    TestGame game({.dataDir = dataDir, .date = newDay ? "2030-01-16T12:00:00Z" : "2030-01-15T13:00:00Z"});
    game.Play("wait 2");
    EXPECT_EQ(GiftDotShown(), newDay);

    // Once the gift can be claimed the button keeps its dot lit; claiming it puts the dot out.
    game.Play("wait 300");
    EXPECT_TRUE(GiftDotShown());
    game.Play("tap btnShow\nwait 1\ntap btnGetReward\nwait 1");
    EXPECT_FALSE(GiftDotShown());
}

INSTANTIATE_TEST_SUITE_P(Days, GiftRedDot, testing::Bool(),
                         [](const auto& info) { return info.param ? "NextDay" : "SameDay"; });

} // namespace
} // namespace brimvale::test
