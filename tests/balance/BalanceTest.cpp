#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "BalanceTable.h"
#include "engine/base/Files.h"
#include "support/game/TestGame.h"

// The game's balance, measured by a bot that plays as a player does, against the bounds the game keeps.
namespace brimvale::test {
namespace {

constexpr EDifficulty kModes[] = {EDifficulty::easy, EDifficulty::normal, EDifficulty::gem,
                                  EDifficulty::very_hard};

std::vector<RunPlan> Plan(int seeds, bool withGem) {
    std::vector<RunPlan> plans;
    for (int seed = 1; seed <= seeds; ++seed) {
        for (const EDifficulty mode : kModes) {
            if (mode != EDifficulty::gem || withGem)
                plans.push_back({mode, static_cast<std::uint64_t>(seed), true});
        }
        plans.push_back({EDifficulty::easy, static_cast<std::uint64_t>(seed), false});
    }
    return plans;
}

void ExpectWithinBounds(const std::vector<RunOutcome>& outcomes, int seeds) {
    for (const std::string& broken : BrokenBounds(outcomes, seeds)) ADD_FAILURE() << broken;
}

int SeedsFromEnvironment() {
    const char* text = std::getenv("BRIMVALE_BALANCE_SEEDS");
    return text ? std::max(std::atoi(text), 1) : 20;
}

// A few seeds of each mode that the bot's results set apart, and the still player; the bounds are those of
// the full table, scaled to the seeds.
TEST(Balance, FewSeedsKeepTheBounds) {
    constexpr int kSeeds = 3;
    const std::vector<RunOutcome> outcomes = PlayRuns(Plan(kSeeds, false));
    ASSERT_FALSE(testing::Test::HasFailure());
    TestGame tables;
    ExpectWithinBounds(outcomes, kSeeds);
}

// The whole measurement: scripts/balance-table.sh runs it and writes the table.
TEST(Balance, DISABLED_FullTable) {
    const int seeds = SeedsFromEnvironment();
    const std::vector<RunOutcome> outcomes = PlayRuns(Plan(seeds, true));
    ASSERT_FALSE(testing::Test::HasFailure());
    TestGame tables;
    const std::string table = TableOf(outcomes, seeds);
    if (const char* path = std::getenv("BRIMVALE_BALANCE_TABLE")) {
        ReplaceFile(path, table);
    } else {
        std::cout << table;
    }
    ExpectWithinBounds(outcomes, seeds);
}

} // namespace
} // namespace brimvale::test
