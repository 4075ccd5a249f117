#include <gtest/gtest.h>

#include "support/basic/LogCapture.h"
#include "tables/Tables.h"

namespace brimvale::test {
namespace {

TEST(TableConfig, ReadsValuesAndLogsThoseItCannot) {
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
    EXPECT_TRUE(log.Errors().empty());

    EXPECT_EQ(TableConfig::GetInt(EConfig::BoomRange), 0);
    EXPECT_EQ(TableConfig::GetFloat(EConfig::MapSize), 0);
    EXPECT_EQ(TableConfig::GetString("gem"), "");
    for (const std::string key : {"BoomRange", "MapSize", "gem"}) {
        EXPECT_EQ(log.Count("Error converting config value for " + key + ": "), 1) << key;
    }
}

} // namespace
} // namespace brimvale::test
