/*
 * Tests the engine's base helpers one by one: enum names, field visiting, number formatting and
 * parsing, rounding, angles, file replacement, tracked references and signals. The cases lean
 * towards the edges, such as values out of range and objects that vanish while in use.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/base/Enum.h"
#include "engine/base/Fields.h"
#include "engine/base/Files.h"
#include "engine/base/Math.h"
#include "engine/base/Numbers.h"
#include "engine/base/Signal.h"
#include "support/basic/Folders.h"

namespace brimvale {
namespace {

BRIMVALE_ENUM(EFruit, Apple, Pear, very_ripe)

TEST(Enum, NamesAndParsesMembers) {
    EXPECT_EQ(EnumName(EFruit::very_ripe), "very_ripe");
    // A value without a member is written as its number.
    EXPECT_EQ(EnumName(static_cast<EFruit>(-4)), "-4");
    EXPECT_EQ(ParseEnum<EFruit>("Pear"), EFruit::Pear);
    EXPECT_EQ(ParseEnum<EFruit>("pear"), std::nullopt);
}

struct Wide {
    int a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p;
    BRIMVALE_FIELDS(Wide, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p)
};

TEST(Fields, AreVisitedInOrder) {
    const Wide record{.a = 1, .p = 2};
    std::string seen;
    // Each name is followed by as many marks as its value, so the string shows order and values
    // together; the fields not set are zero and add none.
    ForEachField(record, [&](std::string_view name, int value) { seen.append(name).append(value, '!'); });
    EXPECT_EQ(seen, "a!bcdefghijklmnop!!");
}

TEST(Numbers, Format) {
    EXPECT_EQ(FormatGrouped(-123456), "-123,456");
    EXPECT_EQ(FormatGrouped(999), "999");
    EXPECT_EQ(FormatNumber(60.0f), "60");
    EXPECT_EQ(FormatNumber(1.1f), "1.1");
    EXPECT_EQ(FormatNumber(0.05, {.minDecimals = 2, .maxDecimals = 2}), "0.05");
    EXPECT_EQ(FormatNumber(1234.5, {.maxDecimals = 2, .grouped = true}), "1,234.5");
    // A half goes up to 3 here, while RoundHalfToEven below turns the same 2.5 into 2.
    EXPECT_EQ(FormatNumber(2.5, {}), "3");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(FormatNumber(-0.2, {}), "0");
}

TEST(Numbers, ParseAllOfTheTextOrNothing) {
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    EXPECT_EQ(ParseNumber<float>("-2.5"), -2.5f);
    // The last text is a proper number but above the int maximum of 2147483647. Blanks around a
    // number and one plus sign are accepted.
    for (const char* bad : {"", "2.5", "+-1", "1x", "3000000000"}) EXPECT_FALSE(ParseNumber<int>(bad)) << bad;
    for (const char* bad : {"2,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseNumber<float>(bad)) << bad;
}

TEST(Numbers, RoundToEvenAndSaturate) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(RoundHalfToEven(19.5), 20);
    EXPECT_EQ(RoundHalfToEven(2.5), 2);
    EXPECT_EQ(RoundHalfToEven(1e30), kMax);
    EXPECT_EQ(SaturatingAdd(kMax - 1, 5), kMax);
}

TEST(Math, EulerAnglesApplyZThenXThenY) {
    // The X axis goes to Y by the Z turn, to Z by the X turn and back to X by the Y turn; another
    // order would end elsewhere.
    EXPECT_LT(glm::distance(FromEuler({90, 90, 90}) * Vec3(1, 0, 0), Vec3(1, 0, 0)), 1e-5f);
    // Angles come back from 0 upwards, so -45 returns as 315.
    EXPECT_LT(glm::distance(ToEuler(FromEuler({-45, 170, 20})), Vec3(315, 170, 20)), 1e-3f);
}

TEST(Files, AFailedReplaceKeepsTheOldContent) {
    const test::TempFolder folder;
    ReplaceFile(folder / "a", "old");
    // A folder under the temporary name blocks the new content before the old file is touched.
    std::filesystem::create_directory(folder / "a.tmp");
    EXPECT_THROW(ReplaceFile(folder / "a", "new"), std::system_error);
    EXPECT_EQ(ReadFile(folder / "a"), "old");
}

struct Counter : Tracked {
    void Count() { ++calls; }
    int calls = 0;
};

TEST(Ref, GoesEmptyWithItsTarget) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> ref = *counter;
    EXPECT_TRUE(ref);
    counter.reset();
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Count(), std::logic_error);
}

TEST(Signal, SkipsAHandlerWhoseObjectWentDuringTheRaise) {
    struct Killer : Tracked {
        void Kill() { victim.reset(); }
        std::unique_ptr<Counter> victim = std::make_unique<Counter>();
    } killer;
    Counter survivor;
    Signal<int> signal;
    // Handlers run in the order they were added, so the victim dies just before its own turn. The
    // survivor after it must still be called.
    signal.Add(Bind<&Killer::Kill>(killer));
    signal.Add(Bind<&Counter::Count>(*killer.victim));
    signal.Add(Bind<&Counter::Count>(survivor));
    signal.Raise(1);
    EXPECT_EQ(survivor.calls, 1);
}

} // namespace
} // namespace brimvale
