/*
 * Checks what expires with the calendar and what the player works towards. The period tests need
 * no game: they set the virtual clock, load a record into a TimePeriodManager and collect the
 * names it announces as expired. The goal tests run in a full game and raise MissionProgress
 * events, which missions, achievements and pass steps each count by their own rule. Claims are
 * checked through the target that follows or the gold received.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/events/ObjectiveEvent.h"
#include "engine/system/Calendar.h"
#include "progression/EventLog.h"
#include "progression/items/ItemManager.h"
#include "progression/missions/AchieveManager.h"
#include "progression/missions/MissionInfo.h"
#include "progression/pass/PassManager.h"
#include "progression/periods/TimePeriod.h"
#include "progression/periods/TimePeriodManager.h"
#include "support/game/TestGame.h"
#include "tables/Tables.h"

namespace brimvale::test {
namespace {

// Bit 62 alone, so kUniversalTime - 1 is a value with all lower bits set and the mark missing.
constexpr std::int64_t kUniversalTime = std::int64_t{1} << 62;

// Calling value() makes a mistyped date fail the test at once, before a wrong time can be
// compared.
UtcTime At(std::string_view text) {
    return Calendar::Parse(text).value();
}

/// The stored form of a reset at that time.
std::int64_t Stored(std::string_view text) {
    TimePeriod period("Daily", ETimePeriod::Daily);
    // The period reads the clock when it resets, so the clock is set first. It stays at that time
    // afterwards, and a caller that needs another time must set it again.
    Calendar::SetVirtual(At(text));
    period.Reset();
    return period.GetSaveData().lt;
}

std::vector<std::string> ExpiredOnLoad(std::int64_t lastReset, std::string_view now) {
    TimePeriodManager periods;
    periods.Initialize();
    TimePeriodBundleData record;
    record.tpDic.emplace();
    for (const ETimePeriod type : kEnumMembers<ETimePeriod>)
        record.tpDic->emplace_back(type, TimePeriodData{{}, std::string(EnumName(type)), lastReset});
    // The clock is set before the load, since expiry is judged against the current time. The log
    // is opened last, so it holds only what the load announces, in the order it was raised.
    Calendar::SetVirtual(At(now));
    EventLog<std::string> expiries(EObjectEvent::OnTimePeriodExpired);
    periods.LoadUserData(&record);
    return expiries.Values();
}

using Names = std::vector<std::string>;

TEST(ResetPeriods, FollowTheCalendarNotTheHoursSinceTheLastReset) {
    struct Case {
        const char* last;
        const char* now;
        Names expired;
    };
    // The first two rows show the rule: 65 minutes across Sunday midnight end both a day and a
    // week, while almost seven days from Monday to Sunday end just the day.
    const std::vector<Case> cases{
        {"2030-01-13T23:00:00Z", "2030-01-14T00:05:00Z", {"Daily", "Weekly"}}, // Sunday to Monday
        {"2030-01-14T00:05:00Z", "2030-01-20T23:55:00Z", {"Daily"}},           // Monday to Sunday
        {"2030-01-14T23:59:00Z", "2030-01-15T00:00:00Z", {"Daily"}},
        {"2030-01-15T01:00:00Z", "2030-01-15T23:00:00Z", {}},
        {"2029-12-31T12:00:00Z", "2030-01-01T12:00:00Z", {"Daily", "Monthly", "Yearly"}}, // a Tuesday
        {"2035-12-31T12:00:00Z", "2036-01-01T12:00:00Z", {"Daily", "Monthly", "Yearly"}},
        {"2029-12-31T12:00:00Z", "2029-12-31T12:00:00Z", {}},
        // Only the month looks back in time.
        {"2030-02-10T12:00:00Z", "2030-01-20T12:00:00Z", {"Monthly"}},
    };
    for (const Case& c : cases) {
        // Stored runs while the arguments are worked out and leaves the clock at the last reset;
        // ExpiredOnLoad then moves it on to now.
        EXPECT_EQ(ExpiredOnLoad(Stored(c.last), c.now), c.expired) << c.last << " -> " << c.now;
    }
    // 2018-12-31 is a Monday, so the new year starts a new week as well.
    EXPECT_EQ(ExpiredOnLoad(Stored("2018-12-30T12:00:00Z"), "2019-01-01T12:00:00Z"),
              (Names{"Daily", "Weekly", "Monthly", "Yearly"}));
}

TEST(ResetPeriods, NeverResetOrUnreadableTimesCountAsNeverReset) {
    // The None period is in the record as well, but it does not expire even when the stored time
    // is 0.
    const Names allButNone{"Daily", "Weekly", "Monthly", "Yearly"};
    EXPECT_EQ(ExpiredOnLoad(0, "2030-01-15T12:00:00Z"), allButNone);
    // Beyond the calendar's last year, with and without the universal-time mark, and with every bit set.
    for (const std::int64_t stored :
         {kUniversalTime - 1, std::int64_t{-1}, kUniversalTime | (kUniversalTime - 1),
          std::numeric_limits<std::int64_t>::max()}) {
        // A stored time that cannot be read must lead to a reset. Taken as a date far ahead, it
        // could keep the periods from expiring.
        EXPECT_EQ(ExpiredOnLoad(stored, "2030-01-15T12:00:00Z"), allButNone) << stored;
    }
}

TEST(ResetPeriods, AMissingPeriodListAnnouncesEveryPeriodAndStartsThemNow) {
    TimePeriodManager periods;
    periods.Initialize();
    Calendar::SetVirtual(At("2030-01-15T12:00:00Z"));
    EventLog<std::string> expiries(EObjectEvent::OnTimePeriodExpired);
    // The list itself is left unset, unlike in ExpiredOnLoad, where it is filled. In this case
    // even None is announced.
    TimePeriodBundleData empty;
    periods.LoadUserData(&empty);
    EXPECT_EQ(expiries.Values(), (Names{"None", "Daily", "Weekly", "Monthly", "Yearly"}));
    const TimePeriodBundleData saved = periods.SaveUserData();
    for (const auto& [type, period] : *saved.tpDic) {
        // The periods now count from the moment of loading, so a save made here holds the current
        // time and not 0.
        EXPECT_EQ(period.lt, Stored("2030-01-15T12:00:00Z")) << EnumName(type);
        EXPECT_EQ(period.lt & kUniversalTime, kUniversalTime);
    }
}

// An amount of 0 means that the event carries none, as for PlayAttempt, where each event counts as
// one.
void Progress(std::string_view kind, std::int64_t amount = 0) {
    EventData<std::string> event{std::string(kind)};
    if (amount) event.other = amount;
    ObjectiveEvent<std::string>::OnEvent(EObjectEvent::MissionProgress, event);
}

// The remaining cases need the game's tables and managers.
class Goals : public ::testing::Test {
protected:
    TestGame game;
};

TEST_F(Goals, LargeAmountsSpentCountInFull) {
    // These two are built apart from the managers' lists, so the test itself calls Initialize
    // before the first event and Dispose after the last.
    MissionInfo mission(*Tables::Mission().Get("spend_gold_1500"));
    AchieveInfo achievement(*Tables::Achieve().Get("spend_gold"));
    mission.Initialize();
    achievement.Initialize();
    Progress("Consumgold", 1);
    // Three billion is more than the 2,147,483,647 a 32-bit integer holds, and the 1 sent before
    // it would be lost in single precision.
    Progress("Consumgold", 3'000'000'000);
    EXPECT_EQ(mission.Progress(), 3'000'000'001);
    EXPECT_EQ(achievement.Progress(), 3'000'000'001);
    EXPECT_TRUE(mission.IsComplete());
    mission.Dispose();
    achievement.Dispose();
}

TEST_F(Goals, SurvivalCountsTheLastRunForMissionsAndTheBestForAchievements) {
    MissionInfo mission(*Tables::Mission().Get("survive_75"));
    AchieveInfo achievement(*Tables::Achieve().Get("survive"));
    mission.Initialize();
    achievement.Initialize();
    Progress("SurviveTime", 50);
    // A shorter second run pulls the mission down from 50 to 30, while the achievement keeps its
    // best.
    Progress("SurviveTime", 30);
    EXPECT_EQ(mission.Progress(), 30);
    EXPECT_EQ(achievement.Progress(), 50);
    // With 80 the mission is complete and keeps that figure. The 20 that follows is ignored by the
    // mission because it is complete, and by the achievement because it is lower.
    Progress("SurviveTime", 80);
    Progress("SurviveTime", 20); // a complete mission no longer counts
    EXPECT_EQ(mission.Progress(), 80);
    EXPECT_EQ(achievement.Progress(), 80);
    mission.Dispose();
    achievement.Dispose();
}

TEST_F(Goals, AchievementTiersAreClaimedOneAtATimeUntilTheLast) {
    // Tiers 1, 5, 15, 30, 60, 120, 250, 500.
    AchieveInfo& played = *game->AchieveManager().List().front();
    // Six runs are enough for the tiers of 1 and 5 but not for 15, so two claims are due.
    for (int run = 0; run < 6; ++run) Progress("PlayAttempt");
    ASSERT_TRUE(played.IsComplete());
    // One call claims one tier. The target moves from 1 to 5, which six runs also meet, so the
    // achievement is complete again at once.
    played.GetReward();
    EXPECT_EQ(played.TargetValue(), 5);
    EXPECT_TRUE(played.IsComplete());
    played.GetReward();
    EXPECT_EQ(played.TargetValue(), 15);
    EXPECT_FALSE(played.IsComplete());
    played.GetReward(); // not yet due
    EXPECT_EQ(played.RewardCount(), 2);

    // A progress of 500 with eight claims means all eight tiers are taken. The target then stays
    // at the last tier, and further runs are not counted.
    AchieveData finished{{}, std::vector<AchieveInfoData>{{{}, "play", 500, 8}}};
    game->AchieveManager().LoadUserData(&finished);
    EXPECT_TRUE(played.IsFinished());
    EXPECT_EQ(played.TargetValue(), 500);
    Progress("PlayAttempt");
    EXPECT_EQ(played.Progress(), 500);
}

TEST_F(Goals, PassClaimsTheCategoryPremiumFirstAndNothingTwice) {
    PassManager& pass = game->PassManager();
    // One run of 30 seconds completes the first two steps at once and still shows as 30 on the
    // third.
    Progress("SurviveTime", 30); // reaches the steps of 15 and 25 seconds
    const std::vector<PassInfo*>& steps = *pass.GetPassForCategory("normal");
    EXPECT_TRUE(steps[0]->IsComplete());
    EXPECT_TRUE(steps[1]->IsComplete());
    EXPECT_FALSE(steps[2]->IsComplete());
    EXPECT_FLOAT_EQ(steps[2]->Progress(), 30);

    // Kept as a base, so the sums below do not depend on what the player starts with.
    const std::int64_t gold = game->ItemManager().GetItem("gold")->Value();
    pass.GetReward("normal"); // premium closed: 50 + 100 gold
    EXPECT_EQ(game->ItemManager().GetItem("gold")->Value(), gold + 150);
    EXPECT_FALSE(steps[0]->PremiumRewardInfo().IsRewarded());

    // Opening the premium side later makes the rewards of finished steps due. The free ones are
    // not paid again, so the total gain is 150 + 200 = 350, and the second call adds nothing.
    pass.GetCategory("normal")->SetPurchase(true);
    pass.GetReward("normal"); // the premium 200 gold, and 15 gems
    pass.GetReward("normal");
    EXPECT_EQ(game->ItemManager().GetItem("gold")->Value(), gold + 350);
    EXPECT_TRUE(steps[1]->PremiumRewardInfo().IsRewarded());
    Progress("SurviveTime", 10);
    EXPECT_TRUE(steps[0]->IsComplete()); // completion lasts
}

} // namespace
} // namespace brimvale::test
