/*
 * Pins how list cells split and convert: three commas make four pieces, and blanks go even from
 * inside a piece.
 */
#include <gmock/gmock.h>

#include "core/utility/ParseUtility.h"

namespace brimvale::test {
namespace {

using namespace ParseUtility;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(ParseUtility, SplitsAtCommasAndIgnoresBlanks) {
    EXPECT_THAT(ToStringArray("old gold,\tgem\n,,"), ElementsAre("oldgold", "gem", "", ""));
    EXPECT_THAT(ToIntArray(" 1 0, +2 ,-3"), ElementsAre(10, 2, -3));
    EXPECT_THAT(ToLongArray("5000000000"), ElementsAre(5'000'000'000));
    EXPECT_THAT(ToFloatArray("0, 12.5"), ElementsAre(0, 12.5));
    EXPECT_THAT(ToIntArray(""), IsEmpty());
    EXPECT_THAT(ToStringArray(" \t "), IsEmpty());
}

// Empty pieces, which a string list keeps, make a number list throw, as do a fraction and a value
// beyond 32 bits.
TEST(ParseUtility, OneBadPieceFailsTheList) {
    for (const char* cell : {"1,2,", "1,,2", "1,x", "2.5", "5000000000"}) {
        EXPECT_THROW(ToIntArray(cell), std::invalid_argument) << cell;
    }
}

} // namespace
} // namespace brimvale::test
