#include <gtest/gtest.h>

#include "RunningArena.h"

// The list of live units through arrivals and departures, in any number and order: it keeps the oldest first
// and holds nobody who has gone.
namespace brimvale::test {
namespace {

std::vector<const Unit*> Units() {
    return {UnitManager::UnitList().begin(), UnitManager::UnitList().end()};
}

TEST(UnitRegistry, KeepsTheOldestFirstThroughDeparturesAndArrivals) {
    RunningArena arena;
    const Unit* player = &arena.Player();
    // Far off, so that nothing touches the player.
    std::vector<Enemy*> enemies;
    for (int i = 0; i < 9; ++i) enemies.push_back(&arena.SpawnEnemy("drop", {40, 0, 4.0f * i}));
    ASSERT_EQ(Units().size(), 10u);

    // The first, some in the middle and the last go in one frame.
    for (const int gone : {0, 3, 4, 8}) enemies[gone]->OnDead({});
    arena.game.Frame();
    EXPECT_EQ(Units(),
              (std::vector<const Unit*>{player, enemies[1], enemies[2], enemies[5], enemies[6], enemies[7]}));

    // Newcomers come last, behind the survivors, and the player is still found first.
    Enemy& late = arena.SpawnEnemy("drop", {-40, 0, 0});
    EXPECT_EQ(Units().back(), &late);
    EXPECT_EQ(Units().size(), 7u);
    EXPECT_EQ(UnitManager::FirstOf(ETeam::First), player);

    // A whole crowd going at once, as under a bomb, leaves the player alone.
    for (int i = 0; i < 200; ++i) arena.SpawnEnemy("drop", {40, 0, -40});
    for (Unit* unit : std::vector(UnitManager::UnitList())) {
        if (unit->Team() == ETeam::Second) unit->OnDead({});
    }
    arena.game.Frame();
    EXPECT_EQ(Units(), std::vector<const Unit*>{player});
    EXPECT_EQ(UnitManager::FirstOf(ETeam::Second), nullptr);
}

} // namespace
} // namespace brimvale::test
