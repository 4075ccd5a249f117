/*
 * Checks small helpers for text, numbers, time, enums, collections and basis points by their exact
 * results, mostly at the edges: ties, overflow, unknown names, indexes out of range and division
 * by zero. Where a helper falls back to a default, the captured log shows whether it also reported
 * that.
 */
#include <gmock/gmock.h>

#include <climits>
#include <list>
#include <map>
#include <memory>

#include "core/extensions/BasisPoint.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/extensions/StringExtensions.h"
#include "core/extensions/TimeExtensions.h"
#include "core/extensions/TypeExtensions.h"
#include "support/basic/LogCapture.h"

namespace brimvale::test {
namespace {

using namespace Tulmin::Extensions;
using namespace std::chrono_literals;

TEST(Extensions, TextsAndNumbers) {
    EXPECT_TRUE(IsNullOrWhiteSpace("\t \t"));
    EXPECT_FALSE(IsNullOrWhiteSpace(" x "));
    EXPECT_EQ(WrapRichTextColor("hi", Color{1, 0, 0, 1}), "<color=#FF0000FF>hi</color>");
    EXPECT_EQ(ToCurrencyWithDecimal(1234.5, 2), "1,234.5");
    // 0.125 is exact in binary, so this is a true tie, and it goes to the even digit: 0.12, not
    // 0.13.
    EXPECT_EQ(ToCurrencyWithDecimal(0.125, 2), "0.12");
    EXPECT_EQ(ToPercentage(0.125, 1), "12.5%");
    EXPECT_EQ(ToFixedDigitPercentage(0.05, 2), "05.00%");
    EXPECT_EQ(ToCurrency(std::int64_t{12480}), "12,480");
    EXPECT_EQ(ToCurrency("123456789012345678901234567890"), "123,456,789,012,345,678,901,234,567,890");

    EXPECT_EQ(ToFloat("2.5"), 2.5f);
    EXPECT_THROW(ToInt("2.5"), std::invalid_argument);
    // One day, 2 hours, 3 minutes and 4 seconds: 24 + 2 gives the 26 hours.
    EXPECT_EQ(ToTimeSpan("1.02:03:04"), 26h + 3min + 4s);
}

TEST(Extensions, OverflowStopsAtTheLargestValueAndSaysSo) {
    LogCapture log;
    EXPECT_EQ(AbsoluteToOverflow(INT_MAX, 1), INT_MAX);
    EXPECT_TRUE(log.Has(fmt::format("값이 최대에 도달했습니다 - {}", INT_MAX)));
    EXPECT_EQ(AbsoluteToOverflow(std::int64_t{5}, std::int64_t{-7}), -2);
    // Lands exactly on the largest value without passing it.
    EXPECT_EQ(AbsoluteToOverflow(LLONG_MAX - 1, std::int64_t{1}), LLONG_MAX);
}

TEST(Extensions, AnUnknownWeekdayOrMemberIsLoggedAndDefaulted) {
    LogCapture log;
    EXPECT_EQ(ToDayOfWeek("Friday"), std::chrono::Friday);
    // Names match by case, so this one falls back to Monday.
    EXPECT_EQ(ToDayOfWeek("friday"), std::chrono::Monday);
    EXPECT_TRUE(log.Has("입력된 요일 잘못됨 입력 값 : friday, Default 값 : Monday"));
    EXPECT_EQ(ToEnum<ETimeFormat>("MMSS"), ETimeFormat::MMSS);
    EXPECT_EQ(ToEnum<ETimeFormat>(" "), ETimeFormat::DDHHMM);
    // Blank text takes the default silently; only a name that is not a member is logged.
    EXPECT_EQ(log.Count("파싱 실패"), 0);
    EXPECT_EQ(ToEnum<ETimeFormat>("SS"), ETimeFormat::DDHHMM);
    EXPECT_TRUE(log.Has("Enum:ETimeFormat 파싱 실패: SS"));
}

TEST(Extensions, TimeSpansNarrowToTheirSize) {
    // The minimum can change the text by itself: 26h 3min 4s as DDHHMMSS loses its seconds when
    // the minimum goes from MMSS to DDHHMM. Where hours have no place they count as minutes, so 5h
    // reads 300:00.
    const struct {
        TimeSpan span;
        ETimeFormat format, minimum;
        std::string shown;
    } cases[] = {
        {59min, ETimeFormat::HHMMSS, ETimeFormat::MMSS, "59:00"},
        {5h, ETimeFormat::HHMM, ETimeFormat::MMSS, "300:00"},
        {5h + 6s, ETimeFormat::DDHHMMSS, ETimeFormat::MMSS, "05:00:06"},
        {26h + 3min + 4s, ETimeFormat::DDHHMMSS, ETimeFormat::MMSS, "1D 02:03:04"},
        {26h + 3min, ETimeFormat::DDHHMM, ETimeFormat::MMSS, "1D 02:03"},
        {26h + 3min + 4s, ETimeFormat::DDHHMMSS, ETimeFormat::DDHHMM, "1D 02:03"},
    };
    for (const auto& [span, format, minimum, shown] : cases) {
        EXPECT_EQ(ToFormattedString(span, format, minimum), shown) << EnumName(format);
    }
    // Days are not split off here, so the hours run past 24.
    EXPECT_EQ(ToHHMMSS(26h + 3min + 4s), "26:03:04");
    EXPECT_EQ(ToFormattedString(1s, static_cast<ETimeFormat>(9)), "");
    EXPECT_EQ(DateTimeToTimestamp(TimestampToDateTime(1'700'000'000)), 1'700'000'000);
}

TEST(Extensions, CollectionsAreSafeToAsk) {
    const std::list<std::string> words{"a", "b"};
    const std::string equal = "b";
    EXPECT_EQ(GetIndex(words, words.back()), 1);
    // The search goes by address, not by value: an equal string that is not the list's own element
    // is not found.
    EXPECT_EQ(GetIndex(words, equal), -1);

    std::vector<std::unique_ptr<int>> owned;
    owned.push_back(std::make_unique<int>(3));
    EXPECT_EQ(GetIndex(owned, *owned[0]), 0);

    const std::vector<int> numbers{4, 5};
    EXPECT_EQ(GetSafe(numbers, 1), 5);
    EXPECT_EQ(GetSafe(numbers, 2), 0);
    EXPECT_EQ(GetSafe(numbers, -1), 0);
    EXPECT_TRUE(IsNullOrEmpty(std::vector<int>{}));
    EXPECT_TRUE(IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_EQ(Get(std::map<std::string, int>{{"a", 1}}, std::string("z")), 0);
}

TEST(Extensions, BasisPointsCountTenThousandths) {
    const BasisPoint half = ToBasisPoint(0.5), three = ToBasisPoint(3);
    EXPECT_EQ(half.value, 5'000);
    // 30,000 * 5,000 / 10,000 = 15,000, and the quotient below is 30,000 * 10,000 / 5,000 =
    // 60,000.
    EXPECT_EQ((three * half).value, 15'000);
    EXPECT_EQ((three / half).value, 60'000);
    EXPECT_EQ((three / BasisPoint{}).value, 0);
    // A plain integer counts as whole units: 2 adds 20,000 to the 5,000.
    EXPECT_EQ((half + std::int64_t{2}).value, 25'000);
    // Both steps cut off: rounding 29,999.9 up to 30,000 would give 3.
    EXPECT_EQ(ToInt(ToBasisPoint(2.99999)), 2);
    EXPECT_DOUBLE_EQ(ToDouble(half), 0.5);
}

} // namespace
} // namespace brimvale::test
