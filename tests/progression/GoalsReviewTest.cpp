#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/ObjectiveEvent.h"
#include "engine/scene/SceneObject.h"
#include "popups/UiDepthManager.h"
#include "popups/UiRewardToast.h"
#include "popups/UiRewardToastCell.h"
#include "progression/EventLog.h"
#include "progression/missions/MissionManager.h"
#include "progression/pass/PassManager.h"
#include "support/game/TestGame.h"

namespace brimvale::test {
namespace {

std::vector<std::string> ToastLines() {
    std::vector<std::string> lines;
    const Ref<SceneObject>& top = UiDepthManager::PopupList().back();
    for (const Ref<UiRewardToastCell>& cell : top->Require<UiRewardToast>().cells) {
        if (cell->Object().IsActiveSelf()) lines.push_back(cell->tmpCount->text);
    }
    return lines;
}

TEST(GoalsReview, ACategoryClaimIsOneToastPremiumFirstAndAlwaysAnnouncesTheCategory) {
    TestGame game;
    PassManager& pass = game->PassManager();
    EventLog<std::string> updates(EObjectEvent::OnUpdatePass);

    // A saved premium flag opens the track and says so.
    PassData saved{{}, std::vector<PassInfoData>{}, std::vector<PassCategoryInfoData>{{{}, "normal", true}}};
    pass.LoadUserData(&saved);
    EXPECT_TRUE(pass.GetCategory("normal")->IsPurchased());
    EXPECT_EQ(updates.Values(), std::vector<std::string>{"normal"});

    // Nothing is claimable yet: no toast, but the category is announced.
    updates.Clear();
    const std::size_t popups = UiDepthManager::PopupList().size();
    pass.GetReward("hard");
    EXPECT_EQ(UiDepthManager::PopupList().size(), popups);
    EXPECT_EQ(updates.Values(), std::vector<std::string>{"hard"});

    // 25 s reaches the second step exactly. Steps 1 and 2 give 50 gold and 200 gold, 100 gold and 15 gems.
    ObjectiveEvent<std::string>::OnEvent(EObjectEvent::MissionProgress, {"SurviveTime", std::int64_t{25}});
    ASSERT_TRUE((*pass.GetPassForCategory("normal"))[1]->IsComplete());
    pass.GetReward("normal");
    EXPECT_EQ(ToastLines(), (std::vector<std::string>{"200", "50", "15", "100"}));
}

// Taking the cloud copy loads the missions a second time in the same process.
TEST(GoalsReview, ASecondLoadKeepsTheActiveMissions) {
    TestGame game;
    MissionManager& missions = game->MissionManager();
    missions.DailyClear();
    ASSERT_EQ(missions.ActiavteList().size(), 3u);
    std::vector<const MissionInfo*> before;
    for (const auto& mission : missions.ActiavteList()) before.push_back(mission.get());

    MissionData other{{}, std::vector<MissionInfoData>{{{}, "fall_5", 5, true}}};
    missions.LoadUserData(&other);
    std::vector<const MissionInfo*> after;
    for (const auto& mission : missions.ActiavteList()) after.push_back(mission.get());
    EXPECT_EQ(after, before);
}

} // namespace
} // namespace brimvale::test
