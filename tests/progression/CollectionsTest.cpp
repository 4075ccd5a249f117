/*
 * Checks the collections a player builds up: artifacts, which gain experience and levels, and
 * skins, which are bought and worn. The tests drive the managers of a fresh game and read the
 * state back from the info objects they list. Saving and loading are covered with records that
 * name unknown keys, hold empty lists or are null, none of which may cost the player what is
 * owned. EventLog counts the updates raised while it lives.
 */
#include <gmock/gmock.h>

#include "engine/base/Numbers.h"
#include "progression/EventLog.h"
#include "progression/artifacts/ArtifactManager.h"
#include "progression/items/ItemManager.h"
#include "progression/skins/AvatarManager.h"
#include "support/game/TestGame.h"
#include "tables/TableConfig.h"

namespace brimvale::test {
namespace {

using testing::HasSubstr;

// Gives each test a game of its own. The artifact from First starts unowned at level 0, so tests
// that need levels first own it with AddExp(1) or load a record.
class Artifacts : public testing::Test {
protected:
    ArtifactInfo& First() { return *game->ArtifactManager().List().front(); }

    /// Gathers the experience that the artifact's current level needs.
    void FillExp(ArtifactInfo& artifact) { artifact.SetExp(artifact.NeedExp()); }

    TestGame game;
};

// The point that brings ownership is used up: experience is 0 after the first and 1 after the
// second.
TEST_F(Artifacts, TheFirstPointOwnsAndLaterPointsCount) {
    ArtifactInfo& artifact = First();
    const EventLog<ArtifactInfo> updates(EObjectEvent::OnUpdateArtifactInfo);
    EXPECT_EQ(artifact.NeedExp(), 1);
    artifact.AddExp(1);
    EXPECT_TRUE(artifact.IsOwn());
    EXPECT_EQ(artifact.CurrentExp(), 0);
    artifact.AddExp(1);
    EXPECT_EQ(artifact.CurrentExp(), 1);
    // Three updates for two AddExp calls, so a listener must cope with more than one update for a
    // single point.
    EXPECT_EQ(updates.Count(), 3u);
}

TEST_F(Artifacts, LevelsSpendTheExperienceOfTheLevelLeft) {
    // The expected figures come from the tables, so the test still holds when these amounts are
    // rebalanced.
    const std::int64_t need = TableConfig::GetInt(EConfig::ArtifactDefaultNeedExp);
    const std::int64_t growth = TableConfig::GetInt(EConfig::ArtifactDefaultGrowthExp);
    const std::int64_t price = TableConfig::GetInt(EConfig::ArtifactUpgradeDefault);
    ArtifactInfo& artifact = First();
    artifact.AddExp(1);

    EXPECT_FALSE(artifact.TryLevelUp());
    // Only the need of the level being left is spent. With a need of 10 and a growth of 5 as
    // sample figures, 16 is set, 10 is spent, 6 remains, and the next level needs 15.
    artifact.SetExp(need + growth + 1);
    EXPECT_EQ(artifact.ProductForLevel(), price);
    ASSERT_TRUE(artifact.TryLevelUp());
    EXPECT_EQ(artifact.Level(), 1);
    // Levels count from 0 but are shown from 1.
    EXPECT_EQ(artifact.LevelToString(), "2");
    EXPECT_EQ(artifact.CurrentExp(), growth + 1);
    EXPECT_EQ(artifact.NeedExp(), need + growth);
    EXPECT_EQ(artifact.Value(), artifact.DefalutValue() + artifact.GrowthRate());
}

TEST_F(Artifacts, DrawsPassOverOnlyThoseReadyForTheirLastLevel) {
    ArtifactManager& artifacts = game->ArtifactManager();
    ArtifactInfo& artifact = First();
    artifact.AddExp(1);
    // Stops with one level still to gain: for a maximum of 5, the loop ends at level 4.
    while (artifact.Level() < artifact.MaxLevel() - 1) {
        FillExp(artifact);
        ASSERT_TRUE(artifact.TryLevelUp());
    }
    // An artifact can take drawn experience until it holds enough for its last level. It drops out
    // while that level waits to be taken, and comes back once the maximum is reached.
    EXPECT_TRUE(artifact.IsActivateExp());
    FillExp(artifact);
    EXPECT_FALSE(artifact.IsActivateExp());
    ASSERT_TRUE(artifact.TryLevelUp());
    EXPECT_TRUE(artifact.IsMaxLevel());
    EXPECT_TRUE(artifact.IsActivateExp());
    EXPECT_FALSE(artifact.TryLevelUp());

    for (ArtifactInfo* each : artifacts.List()) {
        if (each == &artifact) continue;
        // Puts the others one level below their maximum with experience to spare, which takes them
        // out of the draw and leaves the one at its maximum.
        each->LoadData({{}, each->Row().Key, true, each->MaxLevel() - 1, 1000});
    }
    // Repeated because the draw is random; a single one could hit the right artifact by luck.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(artifacts.AddRandomExp(), &artifact);

    // Now this artifact waits for its last level too, so nothing can be drawn and the result is
    // null.
    artifact.LoadData({{}, artifact.Row().Key, true, artifact.MaxLevel() - 1, 1000});
    EXPECT_FALSE(artifacts.CanAddRandomExp());
    EXPECT_EQ(artifacts.AddRandomExp(), nullptr);
}

TEST_F(Artifacts, TheDescriptionShowsTheCurrentValueAndItsGrowth) {
    ArtifactInfo& artifact = First();
    artifact.LoadData({{}, artifact.Row().Key, true, 3, 0});
    // The value grows in a straight line from level 0, so level 3 adds the growth three times.
    const float value = artifact.DefalutValue() + 3 * artifact.GrowthRate();
    EXPECT_FLOAT_EQ(artifact.Value(), value);
    const std::string text = artifact.GetDescToString();
    EXPECT_THAT(text, HasSubstr(FormatNumber(value, {.maxDecimals = 2})));
    EXPECT_THAT(text, HasSubstr("<color=#FFFF00>" + FormatNumber(artifact.GrowthRate(), {.maxDecimals = 2}) +
                                "</color>"));
}

TEST_F(Artifacts, OnlyOwnedArtifactsAreSavedAndUnknownOnesAreSkipped) {
    ArtifactManager& artifacts = game->ArtifactManager();
    EXPECT_THAT(*artifacts.SaveUserData().list, testing::IsEmpty());

    ArtifactInfo& second = *artifacts.List()[1];
    ArtifactData record;
    // The unknown key comes first, to show that skipping it does not stop the records behind it
    // from loading.
    record.list = {{{}, "gone", true, 2, 2}, {{}, second.Row().Key, true, 2, 1}};
    artifacts.LoadUserData(&record);
    EXPECT_TRUE(second.IsOwn());
    EXPECT_EQ(second.Level(), 2);

    const ArtifactData saved = artifacts.SaveUserData();
    // The unknown key is not carried over into the new save.
    ASSERT_EQ(saved.list->size(), 1u);
    EXPECT_EQ(saved.list->front().k, second.Row().Key);
    EXPECT_EQ(saved.list->front().lv, 2);
    EXPECT_EQ(saved.list->front().exp, 1);

    // An empty list and a missing record both leave ownership as it was.
    record.list.emplace();
    artifacts.LoadUserData(&record);
    artifacts.LoadUserData(nullptr);
    EXPECT_TRUE(second.IsOwn());
}

TEST(Skins, ANewPlayerWearsTheFirstAndBuysTheRest) {
    TestGame game;
    AvatarManager& skins = game->AvatarManager();
    AvatarInfo& second = *skins.List()[1];
    Item& price = *game->ItemManager().GetItem(second.Row().Product);

    const AvatarData fresh = skins.SaveUserData();
    EXPECT_EQ(fresh.ci, 0);
    ASSERT_EQ(fresh.list->size(), 1u);
    EXPECT_EQ(fresh.list->front().k, skins.List().front()->Row().Key);

    // One short of the price is refused, and exactly the price is enough. For a price of 100, 99
    // fails, then 100 buys and leaves 0.
    price.SetValue(second.Row().Price - 1);
    EXPECT_FALSE(second.TryBuy());
    EXPECT_FALSE(second.IsOwn());
    price.AddValue(1);
    EXPECT_TRUE(second.TryBuy());
    EXPECT_TRUE(second.IsOwn());
    EXPECT_EQ(price.Value(), 0);

    // Starts listening after the purchase, so the one update counted belongs to the change of
    // skin.
    const EventLog<AvatarInfo> updates(EObjectEvent::OnUpdateAvatarInfo);
    skins.SetCurrentSkin(1);
    EXPECT_EQ(&skins.CurrentPlayerbleAvatar(), &second);
    EXPECT_EQ(skins.AvatarIndex(), 1);
    EXPECT_EQ(updates.Count(), 1u);
    EXPECT_EQ(skins.SaveUserData().ci, 1);
}

TEST(Skins, LoadingKeepsTheSkinWhenItsPositionIsGone) {
    TestGame game;
    AvatarManager& skins = game->AvatarManager();
    AvatarData record;
    // Lies past the last skin whatever the table's length, so the worn skin stays at position 0.
    record.ci = static_cast<int>(skins.List().size()) + 2;
    record.list = {{{}, skins.List()[2]->Row().Key, true}, {{}, "gone", true}};
    skins.LoadUserData(&record);
    EXPECT_EQ(skins.AvatarIndex(), 0);
    EXPECT_TRUE(skins.List()[2]->IsOwn());
    // The first skin is not in the record, yet it stays owned: loading adds ownership and does not
    // take it away.
    EXPECT_TRUE(skins.List()[0]->IsOwn());

    record.ci = 2;
    skins.LoadUserData(&record);
    EXPECT_EQ(skins.AvatarIndex(), 2);
}

} // namespace
} // namespace brimvale::test
