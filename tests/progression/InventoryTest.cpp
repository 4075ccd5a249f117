/*
 * Tests item counts, the daily refill and loading of items, and the granting of rewards. The Item
 * tests build a bare Item on a hand-made row, while the manager and reward tests start a TestGame
 * and reach the managers through it. What a change announces is read from EventLog objects, which
 * have to exist before the change, and what goes wrong is read from a LogCapture.
 */
#include <gmock/gmock.h>

#include <limits>

#include "core/events/EReddotKey.h"
#include "popups/UiRewardToast.h"
#include "progression/EventLog.h"
#include "progression/items/ItemManager.h"
#include "progression/items/RewardManager.h"
#include "progression/pass/PassManager.h"
#include "progression/profile/UserProfileInfoManager.h"
#include "support/basic/LogCapture.h"
#include "support/game/TestGame.h"

namespace brimvale::test {
namespace {

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();

// Builds a row in memory, so a test can choose the starting count without depending on the game's
// tables. Callers keep the row in a local declared before the Item, so it outlives the Item built
// on it.
RowItem ItemRow(std::int64_t defaultValue) {
    RowItem row;
    row.Key = "coin";
    row.DefaultValue = defaultValue;
    return row;
}

TEST(Item, CountsStopAtTheirLimitsAndTheHighestNeverFalls) {
    enum class Op { Set, Add, Consum, Load };
    // Each case sets a fresh item to start, applies op with amount and compares both results.
    // Spending 9 of 7 would give -2, so the count stops at 0 while the highest stays 7. Spending
    // kLeast from 7 would add 2^63, so the count stops at kMost, yet the highest stays 7: spending
    // does not raise it. A count below zero leaves the highest at its initial 0.
    const struct {
        const char* name;
        std::int64_t start;
        Op op;
        std::int64_t amount;
        std::int64_t value, highest;
    } cases[] = {
        {"adding past the top saturates", kMost - 1, Op::Add, 5, kMost, kMost},
        {"adding below the bottom saturates", kLeast + 1, Op::Add, -5, kLeast, 0},
        {"spending more than is held leaves 0", 7, Op::Consum, 9, 0, 7},
        {"spending exactly what is held leaves 0", 7, Op::Consum, 7, 0, 7},
        {"spending the lowest count saturates", 7, Op::Consum, kLeast, kMost, 7},
        {"a negative amount lowers the count only", 10, Op::Add, -4, 6, 10},
        {"setting lower keeps the highest", 10, Op::Set, 2, 2, 10},
        {"a loaded highest below the count is raised", 0, Op::Load, 3, 10, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RowItem row = ItemRow(0);
        Item item(row);
        item.SetValue(c.start);
        switch (c.op) {
            case Op::Set: item.SetValue(c.amount); break;
            case Op::Add: item.AddValue(c.amount); break;
            case Op::Consum: item.Consum(c.amount); break;
            // Here amount is the saved highest and the saved count is fixed at 10. A record of
            // count 10 with highest 3 contradicts itself, and loading settles it by raising the
            // highest to 10.
            case Op::Load: item.LoadData({{}, "coin", 10, c.amount}); break;
        }
        EXPECT_EQ(item.Value(), c.value);
        EXPECT_EQ(item.MaximumGetValue(), c.highest);
    }
}

// The row's default of 5 becomes the count without passing through a change, so the highest stays
// 0. Even AddValue(0) is enough of a change to compare the two and raise the highest to 5.
TEST(Item, TheStartingCountIsNotAHighestUntilItChanges) {
    const RowItem row = ItemRow(5);
    Item item(row);
    EXPECT_EQ(item.Value(), 5);
    EXPECT_EQ(item.MaximumGetValue(), 0);
    item.AddValue(0);
    EXPECT_EQ(item.MaximumGetValue(), 5);
}

TEST(Item, SpendingReportsTheRequestedCountAndEveryChangeIsAnnounced) {
    const RowItem row = ItemRow(0);
    Item item(row);
    // Set before the logs below exist, so this change is not among the counted events.
    item.SetValue(4);
    const EventLog<std::string> progress(EObjectEvent::MissionProgress);
    const EventLog<Item> byKey("ItemUpdate:coin");
    const EventLog<Item> any(EObjectEvent::OnUpdateItem);

    // Asking for 5 with 4 held is refused as a whole: nothing is spent and neither the mission
    // progress nor the item update is raised.
    EXPECT_FALSE(item.TryConsum(5));
    EXPECT_EQ(progress.Count(), 0u);
    EXPECT_EQ(byKey.Count(), 0u);

    // Consum does not refuse. It takes the 4 that are there, leaves 0 and still reports the
    // requested 6 as progress.
    item.Consum(6);
    ASSERT_EQ(progress.Count(), 1u);
    EXPECT_EQ(progress.Raised()[0].data, "Consumcoin");
    EXPECT_EQ(progress.Raised()[0].Amount(), 6);
    EXPECT_EQ(item.Value(), 0);

    item.SetValue(3);
    EXPECT_TRUE(item.TryConsum(3));
    EXPECT_EQ(item.Value(), 0);
    // The three changes are Consum(6), SetValue(3) and TryConsum(3). Each is announced both under
    // the item's own key and under the general event, and the refused TryConsum(5) adds nothing.
    EXPECT_EQ(byKey.Count(), 3u);
    EXPECT_EQ(any.Count(), 3u);
}

TEST(ItemManager, RefillsTheDailyItemsOnTheFirstNewDayOnly) {
    TestGame game;
    Item& tickets = *game->ItemManager().GetItem("dailyGemTicket");
    Item& adDraws = *game->ItemManager().GetItem("dailyArtifactAds");
    // The new game's own count serves as the full amount, so the test follows the tables if they
    // change. It must be above 0, or a refill could not be told from an empty item.
    const std::int64_t full = tickets.Value();
    ASSERT_GT(full, 0);
    const EventLog<EReddotKey> dots(EObjectEvent::OnActiveReddot);

    const auto newPeriod = [](const char* name) {
        ObjectiveEvent<std::string>::OnEvent(EObjectEvent::OnTimePeriodExpired, {name});
    };
    tickets.SetValue(0);
    adDraws.SetValue(0);
    // A weekly expiry must not refill daily items.
    newPeriod("Weekly");
    EXPECT_EQ(tickets.Value(), 0);

    newPeriod("Daily");
    EXPECT_EQ(tickets.Value(), full);
    EXPECT_GT(adDraws.Value(), 0);
    // The refill raises reddot events too. Others may be among them, so the test looks for the
    // daily login one anywhere in the list.
    EXPECT_TRUE(std::ranges::any_of(dots.Raised(),
                                    [](auto& dot) { return dot.data == EReddotKey::DailyLoginBonus; }));

    // A second daily expiry in the same game finds the refill already done, so the spent tickets
    // stay at 0.
    tickets.SetValue(0);
    newPeriod("Daily");
    EXPECT_EQ(tickets.Value(), 0);
}

TEST(ItemManager, LoadingSkipsUnknownItemsAndKeepsTheRest) {
    TestGame game;
    LogCapture log;
    ItemSaveData record;
    // The unknown key comes first, so that gem's values show that loading went on past it.
    record.list = {{{}, "ghost", 5, 5}, {{}, "gem", 12, 40}};
    game->ItemManager().LoadUserData(&record);
    EXPECT_TRUE(log.Has("ItemManager: LoadUserData - Item ghost not found in dictionary"));
    EXPECT_EQ(game->ItemManager().GetItem("gem")->Value(), 12);
    EXPECT_EQ(game->ItemManager().GetItem("gem")->MaximumGetValue(), 40);

    // This replaces the list with a present but empty one. An empty list and a null record are
    // logged with different messages, and both leave the loaded 12 gems alone.
    record.list.emplace();
    game->ItemManager().LoadUserData(&record);
    game->ItemManager().LoadUserData(nullptr);
    EXPECT_TRUE(log.Has("UserDataManager: LoadUserData - items is null or empty"));
    EXPECT_TRUE(log.Has("Dataempty : ItemManager"));
    EXPECT_EQ(game->ItemManager().GetItem("gem")->Value(), 12);
}

RowReward RewardRow(std::string type, std::string key, int value) {
    RowReward row;
    row.Key = "test";
    row.RewardType = std::move(type);
    row.RewardKey = std::move(key);
    row.RewardValue = value;
    return row;
}

TEST(RewardInfo, GrantsByTypeAndAnnouncesTheRowsAmount) {
    TestGame game;
    UserProfileInfoManager& profile = game->UserProfileInfoManager();
    Item& gold = *game->ItemManager().GetItem("gold");
    // Only a reward of type item_mission, granted by a mission to an upgraded profile, is tripled:
    // 100 adds 300. If one of the three is missing, the plain amount is added. The text shows the
    // row's amount, so the tripled case still reads "100", and thousands are grouped, as in
    // "12,480".
    const struct {
        const char* name;
        bool upgraded, byMission;
        const char* type;
        int value;
        std::int64_t added;
        const char* text;
    } cases[] = {
        {"a mission's reward, upgraded", true, true, "item_mission", 100, 300, "100"},
        {"an achievement's reward, upgraded", true, false, "item_mission", 100, 100, "100"},
        {"a mission's reward, not upgraded", false, true, "item_mission", 100, 100, "100"},
        {"a plain item is never tripled", true, true, "item", 12480, 12480, "12,480"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        profile.SetQuestUpgrade(c.upgraded);
        const RowReward row = RewardRow(c.type, "gold", c.value);
        // Gold adds up across the cases, so each one compares the difference from here and not the
        // total.
        const std::int64_t before = gold.Value();
        const auto line = RewardInfo(row).GetReward(c.byMission);
        ASSERT_TRUE(line);
        EXPECT_EQ(gold.Value() - before, c.added);
        EXPECT_EQ(line->Text(), c.text);
        EXPECT_NE(line->Sprite(), nullptr);
    }

    // The last case leaves the upgrade on. Without turning it off, the IsQuestUpgrade check below
    // would pass even if the reward granted nothing.
    profile.SetQuestUpgrade(false);
    const RowReward adblock = RewardRow("adblock", "", 1);
    const RowReward quest = RewardRow("qeustUpgrade", "", 1);
    const RowReward pass = RewardRow("pass", "hard", 1);
    // Rewards that are not items return a fixed word in place of an amount. Their effect is
    // checked afterwards on the profile and on the pass category.
    EXPECT_EQ(RewardInfo(adblock).GetReward(false)->Text(), "Adblock");
    EXPECT_EQ(RewardInfo(quest).GetReward(false)->Text(), "Quest");
    EXPECT_EQ(RewardInfo(pass).GetReward(false)->Text(), "Pass");
    EXPECT_TRUE(profile.IsAdblock());
    EXPECT_TRUE(profile.IsQuestUpgrade());
    EXPECT_TRUE(game->PassManager().GetCategory("hard")->IsPurchased());
}

TEST(RewardInfo, OneThatNamesNothingGrantsNothing) {
    TestGame game;
    LogCapture log;
    const std::int64_t gold = game->ItemManager().GetItem("gold")->Value();
    const RowReward missingItem = RewardRow("item", "ghost", 50);
    const RowReward missingCategory = RewardRow("pass", "ghost", 1);
    EXPECT_FALSE(RewardInfo(missingItem).GetReward(false));
    EXPECT_FALSE(RewardInfo(missingCategory).GetReward(false));
    EXPECT_EQ(RewardInfo(missingItem).GetIconSprite(), nullptr);
    EXPECT_EQ(game->ItemManager().GetItem("gold")->Value(), gold);
    // Two grants and one icon lookup name something unknown, and three errors are expected from
    // them in total.
    EXPECT_EQ(log.Errors().size(), 3u);
}

TEST(RewardManager, FindsAllTheRewardsOrNone) {
    TestGame game;
    LogCapture log;
    const RewardManager& rewards = game->RewardManager();
    const auto found = rewards.GetRewardInfos({"gem_5", "gold_50"});
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 2u);
    EXPECT_EQ((*found)[0]->Row().Key, "gem_5");

    // The unknown key stands between two good ones, so neither a good start nor a good end yields
    // a partial list. The log names the missing key and then reports the request as a whole.
    EXPECT_FALSE(rewards.GetRewardInfos({"gold_50", "nope", "gem_5"}));
    EXPECT_TRUE(log.Has("해당하는 키가 없음 nope"));
    EXPECT_TRUE(log.Has("리워드 키값이 올바르지 않음"));
}

} // namespace
} // namespace brimvale::test
