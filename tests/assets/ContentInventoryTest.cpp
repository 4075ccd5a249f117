/*
 * Checks the loaded tables as content instead of code: that rows do not repeat each other, and
 * that each kind of effect, goal and tutorial command the game knows is put to use. Each test
 * starts a game, then collects column values into sets and compares those with the enums or with
 * fixed expectations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "support/game/TestGame.h"
#include "tables/Tables.h"

namespace brimvale::test {
namespace {

/// Adds the value, and fails if another row already had it.
template <class Value>
void ExpectNew(std::set<Value>& seen, const Value& value, std::string_view what, std::string_view key) {
    EXPECT_TRUE(seen.insert(value).second) << key << " repeats another row's " << what;
}

// A row copied to make a new one, and left the same, is a skin that plays like another or an icon that
// stands for two things.
TEST(ContentInventory, EverySkinPlaysDifferentlyAndEveryEffectAndIconIsUsedOnce) {
    TestGame game;
    std::set<std::tuple<float, float, float, float>> trades;
    std::set<std::string> icons;
    for (const RowAvatar& row : Tables::Avatar()) {
        // Skins may share single values. Only a row that equals another in all four numbers fails.
        ExpectNew(trades, std::tuple(row.Speed, row.StaminaMax, row.StaminaRegen, row.MagneticRange), "trade",
                  row.Key);
        // The same set is used for all four tables, so an artifact that borrows a skin's picture
        // or an item's icon fails too.
        ExpectNew(icons, row.Thumnail, "picture", row.Key);
    }
    std::set<EEffectFunction> effects;
    for (const RowArtifact& row : Tables::Artifact()) {
        ExpectNew(effects, row.Effect, "effect", row.Key);
        ExpectNew(icons, row.Image, "icon", row.Key);
    }
    for (const RowItem& row : Tables::Item()) ExpectNew(icons, row.IconPath, "icon", row.Key);
    for (const RowIngameItem& row : Tables::IngameItem()) {
        ExpectNew(effects, row.Effect, "effect", row.Key);
        ExpectNew(icons, row.Path, "icon", row.Key);
    }
    // Artifacts and run items share `effects`, and repeats have failed above, so equal sizes mean
    // that each member is used by one row.
    EXPECT_EQ(effects.size(), kEnumMembers<EEffectFunction>.size()) << "an effect that nothing starts";
}

TEST(ContentInventory, GoalsAndTutorialsUseEveryKind) {
    TestGame game;
    std::set<EMissionType> missions;
    for (const RowMission& row : Tables::Mission()) missions.insert(row.MissionType);
    std::set<EAchieveType> achievements;
    for (const RowAchieve& row : Tables::Achieve()) {
        achievements.insert(row.AchieveType);
        EXPECT_GE(row.TargetValueParams().size(), 3u) << row.Key << " needs tiers";
    }
    // One member of each enum is expected to have no row: with five members, four different types
    // must appear. Only the number is compared, not which member is left out.
    EXPECT_EQ(missions.size() + 1, kEnumMembers<EMissionType>.size());
    EXPECT_EQ(achievements.size() + 1, kEnumMembers<EAchieveType>.size());

    for (const char* category : {"normal", "hard"}) {
        EXPECT_GE(std::ranges::count(Tables::Pass(), category, &RowPass::Category), 8) << category;
    }
    std::set<std::string> commands;
    for (const RowTutorialStep& row : Tables::TutorialStep()) commands.insert(row.Command);
    // Compared as a whole set, so both an unknown command and one that no step uses will fail.
    EXPECT_EQ(commands, (std::set<std::string>{"TextCover", "HighlightTarget", "HighlightButton"}));
}

} // namespace
} // namespace brimvale::test
