/*
 * Loads small config tables from memory, reads them through the typed getters and compares the
 * results and the captured log. A value that cannot be read gives zero or empty text and a log
 * line, not an exception. The Config table and the locale are shared by the process, so each test
 * loads its own rows and the second puts the locale back.
 */
#include <gmock/gmock.h>

#include <clocale>
#include <locale>

#include "core/utility/ParseUtility.h"

#include "support/basic/LogCapture.h"
#include "tables/Tables.h"

namespace brimvale::test {
namespace {

TEST(TableConfig, ReadsValuesAndLogsThoseItCannot) {
    // ThunderPower has a row without a value, while MapSize and "gem" have no row, so the reads
    // below tell a null value from an unknown key.
    Tables::Config().Load({{.Key = "BoomRange", .Value = "2.5"},
                           {.Key = "DailyGemCount", .Value = " 3 "},
                           {.Key = "ThunderPower"},
                           {.Key = "easy", .Value = "★"}});
    LogCapture log;

    EXPECT_EQ(TableConfig::GetFloat(EConfig::BoomRange), 2.5f);
    EXPECT_EQ(TableConfig::Getdecimal(EConfig::BoomRange), 2.5L);
    EXPECT_EQ(TableConfig::GetInt(EConfig::DailyGemCount), 3);
    EXPECT_EQ(TableConfig::GetString(EConfig::DailyGemCount), " 3 ");
    EXPECT_EQ(TableConfig::GetString("easy"), "★");
    EXPECT_FALSE(log.Has(""));

    EXPECT_EQ(TableConfig::GetFloat(EConfig::ThunderPower), 0);
    EXPECT_TRUE(log.Has("Config value is null for key: ThunderPower"));
    // A null value is logged, but not as an error.
    EXPECT_TRUE(log.Errors().empty());

    // "2.5" is not cut down to 2: text that is no whole number counts as unreadable.
    EXPECT_EQ(TableConfig::GetInt(EConfig::BoomRange), 0);
    EXPECT_EQ(TableConfig::GetFloat(EConfig::MapSize), 0);
    EXPECT_EQ(TableConfig::GetString("gem"), "");
    for (const std::string key : {"BoomRange", "MapSize", "gem"}) {
        EXPECT_EQ(log.Count("Error converting config value for " + key + ": "), 1) << key;
    }
}

/// How a German phone writes numbers: a decimal comma, and points between the thousands.
struct GermanNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character's code is the group size, so this is the number 3 and not the digit '3', whose
    // code is 51.
    std::string do_grouping() const override { return "\3"; }
};

TEST(TableConfig, ReadsNumbersAlikeWhateverTheDevicesLanguage) {
    // The new locale owns the facet and deletes it.
    const std::locale before = std::locale::global(std::locale(std::locale(), new GermanNumbers));
    // Where the machine has a German C locale, it governs the C conversions too.
    const std::string cBefore = std::setlocale(LC_NUMERIC, nullptr);
    // The locale above has no name, so global() left the C locale alone. setlocale may overwrite
    // the string it returned earlier, hence the copy in cBefore.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");

    // "2,5" and "1.000" must fail rather than pass as 2.5 or 1000, or as 2 or 1.
    Tables::Config().Load({{.Key = "BoomRange", .Value = "2.5"},
                           {.Key = "MapSize", .Value = "2,5"},
                           {.Key = "DailyGemCount", .Value = "1.000"}});
    LogCapture log;
    EXPECT_EQ(TableConfig::GetFloat(EConfig::BoomRange), 2.5f);
    EXPECT_EQ(TableConfig::Getdecimal(EConfig::BoomRange), 2.5L);
    EXPECT_EQ(TableConfig::GetFloat(EConfig::MapSize), 0);
    EXPECT_EQ(TableConfig::GetInt(EConfig::DailyGemCount), 0);
    EXPECT_EQ(log.Count("Error converting config value for "), 2);
    EXPECT_THAT(ParseUtility::ToFloatArray("0.5, 12.25"), testing::ElementsAre(0.5f, 12.25f));
    EXPECT_THROW(ParseUtility::ToFloatArray("0,5;1"), std::invalid_argument);

    // EXPECT macros carry on after a failure, so this is still reached; an ASSERT above would
    // return early and leave German numbers to later tests.
    std::setlocale(LC_NUMERIC, cBefore.c_str());
    std::locale::global(before);
}

} // namespace
} // namespace brimvale::test
