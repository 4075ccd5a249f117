/*
 * Pins how StatusSystem folds the statuses added for one stat into a value: the additive sum,
 * times one plus the multiplicative sum, times one plus the percentage sum, cut off at zero. The
 * tests build statuses through one helper, add or remove them, and read the result back by ValueOf
 * or Item. The parameterised cases cover the arithmetic, and the others cover object identity,
 * values changed after the add, and stats that were never added.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gameplay/stats/StatusSystem.h"
#include "support/basic/LogCapture.h"

namespace brimvale {
namespace {

using Op = EStatOperatorType;

std::shared_ptr<Status> Make(Op kind, float value, EStat stat = EStat::Speed) {
    return std::make_shared<Status>(stat, kind, value);
}

struct Contributions {
    const char* what;
    std::vector<std::pair<Op, float>> parts;
    float finalValue;
};

class StatFormula : public testing::TestWithParam<Contributions> {};

TEST_P(StatFormula, MultipliesTheThreeSums) {
    StatusSystem stats;
    for (const auto& [kind, value] : GetParam().parts) stats.AddStatus(Make(kind, value));
    EXPECT_FLOAT_EQ(stats.ValueOf(EStat::Speed), GetParam().finalValue);
}

// The first case is 10 × 1.5 × 0.7 = 10.5. The second is 10 × 1.5 × 1.2 = 18, where compounding
// each entry would give about 18.9 instead. The third would be 5 × (1 − 1.2) = −1, so the floor
// makes it 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatFormula,
    testing::Values(Contributions{"additive, multiplier and percentage",
                                  {{Op::Additive, 10}, {Op::Multiplicative, 0.5f}, {Op::Percentage, -0.3f}},
                                  10.5f},
                    Contributions{"sums within each kind",
                                  {{Op::Additive, 4},
                                   {Op::Additive, 6},
                                   {Op::Multiplicative, 0.25f},
                                   {Op::Multiplicative, 0.25f},
                                   {Op::Percentage, 0.1f},
                                   {Op::Percentage, 0.1f}},
                                  18},
                    Contributions{"never below zero", {{Op::Additive, 5}, {Op::Percentage, -1.2f}}, 0},
                    Contributions{"no base, no value", {{Op::Multiplicative, 2}, {Op::Percentage, 0.5f}}, 0},
                    Contributions{
                        "a negative base is cut off", {{Op::Additive, -3}, {Op::Multiplicative, 1}}, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(StatusSystem, HasOnlyTheStatsItWasGiven) {
    StatusSystem stats;
    EXPECT_EQ(stats.Item(EStat::Speed), nullptr);
    EXPECT_TRUE(stats.Dictionary().empty());

    stats.AddStatus(Make(Op::Percentage, 0.5f, EStat::MagneticRange));
    ASSERT_NE(stats.Item(EStat::MagneticRange), nullptr);
    // The add creates the aggregate, but with no additive part the product is 0 × 1.5 = 0.
    EXPECT_EQ(stats.Item(EStat::MagneticRange)->FinalValue(), 0);
    EXPECT_EQ(stats.Item(EStat::Speed), nullptr);
    EXPECT_EQ(stats.Dictionary().size(), 1u);
}

TEST(StatusSystem, AddsAndRemovesByIdentity) {
    StatusSystem stats;
    const auto base = Make(Op::Additive, 10);
    const auto twin = Make(Op::Additive, 10);
    const auto boost = Make(Op::Multiplicative, 0.5f);
    stats.AddStatus(base);
    stats.AddStatus(boost);
    stats.AddStatus(boost); // the same object counts twice
    // 10 × (1 + 0.5 + 0.5) = 20.
    EXPECT_FLOAT_EQ(stats.ValueOf(EStat::Speed), 20);

    // One removal takes off one of the two entries, which leaves 10 × 1.5 = 15.
    stats.RemoveStatus(*boost);
    EXPECT_FLOAT_EQ(stats.ValueOf(EStat::Speed), 15);
    stats.RemoveStatus(*twin); // equal, but not the one that was added
    EXPECT_FLOAT_EQ(stats.ValueOf(EStat::Speed), 15);
    stats.RemoveStatus(*boost);
    stats.RemoveStatus(*base);

    // The aggregate stays, at zero.
    ASSERT_NE(stats.Item(EStat::Speed), nullptr);
    EXPECT_EQ(stats.ValueOf(EStat::Speed), 0);
}

TEST(StatusSystem, ChangedValueCountsFromTheNextAddOrRemove) {
    StatusSystem stats;
    const auto base = Make(Op::Additive, 10);
    stats.AddStatus(base);
    base->SetValue(20);
    // The value was computed at the add, and SetValue alone does not trigger another computation.
    EXPECT_FLOAT_EQ(stats.ValueOf(EStat::Speed), 10);

    int recomputed = 0;
    struct Counter : Tracked {
        int* count;
        void Count(const StatOperator&) { ++*count; }
    } counter;
    counter.count = &recomputed;
    // Subscribed after the first add, so only the second one is counted.
    stats.Item(EStat::Speed)->onUpdateStatOperator.Add(Bind<&Counter::Count>(counter));

    // A percentage of 0 leaves the product unchanged, so the 20 can only come from reading the
    // base's new value again.
    stats.AddStatus(Make(Op::Percentage, 0));
    EXPECT_FLOAT_EQ(stats.ValueOf(EStat::Speed), 20);
    EXPECT_EQ(recomputed, 1);
}

TEST(StatusSystem, RemovingAStatItDoesNotHaveIsAnError) {
    test::LogCapture log;
    StatusSystem stats;
    stats.AddStatus(Make(Op::Additive, 3));
    // Stamina has no aggregate here, so the removal is logged, creates none, and leaves Speed
    // alone.
    stats.RemoveStatus(*Make(Op::Additive, 3, EStat::Stamina));
    EXPECT_TRUE(log.Has("해당하는 타입 존재하지 않음"));
    EXPECT_EQ(stats.Item(EStat::Stamina), nullptr);
    EXPECT_FLOAT_EQ(stats.ValueOf(EStat::Speed), 3);
}

} // namespace
} // namespace brimvale
