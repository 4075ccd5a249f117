#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "BalanceTable.h"
#include "engine/base/Files.h"
#include "support/game/TestGame.h"

// The game's balance, measured by a bot that plays as a player does, against the bounds the game keeps.
namespace brimvale::test {
namespace {

/// The bot on every mode and the still player on easy; with the last skin too, the bot on easy once more.
std::vector<RunPlan> Plan(int seeds, bool lastSkin) {
    std::vector<RunPlan> plans;
    for (int seed = 1; seed <= seeds; ++seed) {
        const auto seedNumber = static_cast<std::uint64_t>(seed);
        for (const EDifficulty mode : kModes) plans.push_back({mode, seedNumber, true});
        plans.push_back({EDifficulty::easy, seedNumber, false});
        if (lastSkin) plans.push_back({EDifficulty::easy, seedNumber, true, kLastSkin});
    }
    return plans;
}

void ExpectWithinBounds(const std::vector<RunOutcome>& outcomes, int seeds, const Fields& fields) {
    for (const std::string& broken : BrokenBounds(outcomes, seeds, fields)) ADD_FAILURE() << broken;
}

Fields MeasureFields() {
    return FieldsOverTime({std::begin(kModes), std::end(kModes)}, 1);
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
    const Fields fields = MeasureFields();
    ASSERT_FALSE(testing::Test::HasFailure());
    TestGame tables;
    ExpectWithinBounds(outcomes, kSeeds, fields);
}

// The whole measurement: scripts/balance-table.sh runs it and writes the table.
TEST(Balance, DISABLED_FullTable) {
    const int seeds = SeedsFromEnvironment();
    const std::vector<RunOutcome> outcomes = PlayRuns(Plan(seeds, true));
    const Fields fields = MeasureFields();
    ASSERT_FALSE(testing::Test::HasFailure());
    TestGame tables;
    const std::string table = TableOf(outcomes, seeds, fields);
    if (const char* path = std::getenv("BRIMVALE_BALANCE_TABLE"); path && *path) {
        ReplaceFile(path, table);
    } else {
        std::cout << table;
    }
    ExpectWithinBounds(outcomes, seeds, fields);
}

} // namespace
} // namespace brimvale::test
