/*
 * Tests the player's profile: the play-time reward, the purchased flags and the conditions that
 * unlock features. States are set up by loading save records, and time passes through TestGame's
 * waits or a period event raised by hand. The results are read from the live objects and from what
 * they would save.
 */
#include <gmock/gmock.h>

#include "core/events/ObjectiveEvent.h"
#include "progression/items/ItemManager.h"
#include "progression/profile/UserProfileInfoManager.h"
#include "support/basic/LogCapture.h"
#include "support/game/TestGame.h"
#include "tables/TableConfig.h"

namespace brimvale::test {
namespace {

// Raises the expiry event directly, so that a day or week can end without waiting for the clock.
void NewPeriod(const char* name) {
    ObjectiveEvent<std::string>::OnEvent(EObjectEvent::OnTimePeriodExpired, {name});
}

class PlayTime : public testing::Test {
protected:
    PlayTimeRewardSystem& Rewards() { return game->UserProfileInfoManager().PlayTimeRewardSystem(); }
    // The table gives the wait in minutes, while saved play time and game waits are in seconds.
    float WaitSeconds() const { return TableConfig::GetFloat(EConfig::DailyNeedPlayTime) * 60; }

    TestGame game;
};

TEST_F(PlayTime, TheWaitGoesOnFromWhereItWasSaved) {
    // The wait has to exceed the 180 seconds subtracted below, or the saved time would be
    // negative.
    ASSERT_GT(WaitSeconds(), 200);
    // With 180 seconds left, waiting 170.5 leaves 9.5, shown as "00:09" because the fraction is
    // dropped. Ten more seconds pass the end by half a second.
    Rewards().LoadData({{}, WaitSeconds() - 180, 0});
    game.Wait(170.5);
    EXPECT_FALSE(Rewards().IsEnableReward());
    EXPECT_EQ(Rewards().ProgressTimeToString(), "00:09");
    game.Wait(10);
    EXPECT_TRUE(Rewards().IsEnableReward());
    EXPECT_GE(Rewards().GetSaveData().pt, WaitSeconds());
}

TEST_F(PlayTime, EachClaimRestartsTheWaitUntilTheDaysRewardsAreGone) {
    const int most = Rewards().MaxRewardCount();
    // With a single reward a day, the first claim would already reach the maximum, and the restart
    // of the wait could not be told from it.
    ASSERT_GT(most, 1);
    Item& gold = *game->ItemManager().GetItem("gold");

    Rewards().LoadData({{}, WaitSeconds(), 0});
    game.Wait(1);
    const auto first = Rewards().TryGetRewardInfo();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Key, "gold");
    EXPECT_TRUE(Rewards().TryGetReward());
    EXPECT_EQ(gold.Value(), first->Value);
    EXPECT_EQ(Rewards().RewardCount(), 1);
    EXPECT_FALSE(Rewards().IsEnableReward());
    EXPECT_LT(Rewards().GetSaveData().pt, 1);

    // Loads a state with one reward left and the wait already over. Claiming it reaches the
    // maximum, after which even another full wait offers nothing.
    Rewards().LoadData({{}, WaitSeconds() + 5, most - 1});
    EXPECT_TRUE(Rewards().TryGetReward());
    EXPECT_TRUE(Rewards().IsRewardMax());
    game.Wait(WaitSeconds() + 1);
    EXPECT_FALSE(Rewards().TryGetReward());
    EXPECT_FALSE(Rewards().TryGetRewardInfo());
}

TEST_F(PlayTime, ANewDayStartsAgainOnceUntilTheNextClaim) {
    // Loads a finished wait with the given number of claims, ends the period and returns true if
    // both the count and the wait started again.
    const auto reset = [&](const char* period, int claimed) {
        Rewards().LoadData({{}, WaitSeconds() + 1, claimed});
        NewPeriod(period);
        return Rewards().RewardCount() == 0 && !Rewards().IsEnableReward();
    };
    EXPECT_FALSE(reset("Weekly", 2));
    EXPECT_TRUE(reset("Daily", 2));
    // The record is loaded anew, yet the second daily expiry changes nothing. Loading therefore
    // does not allow another reset; only the claim further down does.
    EXPECT_FALSE(reset("Daily", 2));

    Rewards().LoadData({{}, WaitSeconds() + 1, 0});
    ASSERT_TRUE(Rewards().TryGetReward());
    EXPECT_TRUE(reset("Daily", 3));
}

TEST(Profile, AFlagsRecordCountsOnlyWithItsPlayTime) {
    TestGame game;
    UserProfileInfoManager& profile = game->UserProfileInfoManager();
    UserProfileData record;
    record.ia = true;
    record.iq = true;
    profile.LoadUserData(&record);
    EXPECT_FALSE(profile.IsAdblock());
    EXPECT_FALSE(profile.IsQuestUpgrade());

    LogCapture log;
    // The flags are the same as before. What makes them count is the presence of this part, even
    // with default values; the missing game progress is merely logged.
    record.PlayTimeRewardData.emplace();
    profile.LoadUserData(&record);
    EXPECT_TRUE(profile.IsAdblock());
    EXPECT_TRUE(profile.IsQuestUpgrade());
    EXPECT_TRUE(log.Has("유저 게임 진행도 정보 비어있음"));

    const UserProfileData saved = profile.SaveUserData();
    EXPECT_TRUE(saved.ia && saved.iq && saved.PlayTimeRewardData && saved.GameProgressData);
}

TEST(Profile, AConditionOnceMetStaysMet) {
    TestGame game;
    LogCapture log;
    UserGameProgressManager& conditions = game->UserProfileInfoManager().UserGameProgressManager();
    EXPECT_FALSE(conditions.IsComplete("User_Gem_Open"));
    EXPECT_FALSE(conditions.IsComplete("User_Nothing"));
    EXPECT_TRUE(log.Has("해당 키 등록되어있지 않음 : User_Nothing"));

    UserGameProgressData record;
    // One key is a known condition and the other no longer exists. The unknown one is logged and
    // skipped, and the save below holds the known one alone.
    record.c = {{{}, "User_Gem_Open", true}, {{}, "User_Gone", true}};
    conditions.LoadData(record);
    EXPECT_TRUE(log.Has("해당 컨디션 키 현재 사용하지 않음"));
    EXPECT_TRUE(log.Has("User_Gem_Open Complete"));
    EXPECT_TRUE(conditions.IsComplete("User_Gem_Open"));
    // Gold has never reached 5000 here, so the condition reads as met because of the record and
    // not because of the player's present counts.
    EXPECT_LT(game->ItemManager().GetItem("gold")->MaximumGetValue(), 5000);

    const UserGameProgressData saved = conditions.GetSaveData();
    ASSERT_TRUE(saved.c);
    ASSERT_EQ(saved.c->size(), 1u);
    EXPECT_EQ(saved.c->front().k, "User_Gem_Open");
}

} // namespace
} // namespace brimvale::test
