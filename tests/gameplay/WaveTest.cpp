#include <gtest/gtest.h>

#include "RunningArena.h"
#include "gameplay/patterns/BulletStraight.h"

// How a wave turns its row into enemies as the stage clock passes. The clock is handed to the wave here, so
// no frame runs and the enemies stay where they appear.
namespace brimvale::test {
namespace {

struct WaveCase {
    const char* what;
    const char* startDelays;
    float rate;
    const char* counts;
    const char* concurrency;
    float interval;
    std::vector<std::pair<float, int>> clockAndEnemies; // the enemies sent once the clock has reached it
    bool finished;
};

int Enemies() {
    return static_cast<int>(std::ranges::count(UnitManager::UnitList(), ETeam::Second, &Unit::Team));
}

RowWave Row(const WaveCase& c, std::string spawnType = "player", std::string monsterType = "drop") {
    RowWave row;
    row.Key = "test";
    row.Path = "enemy_burr_easy";
    row.SpawnType = std::move(spawnType);
    row.MonsterType = std::move(monsterType);
    row.SpawnStartDelay = c.startDelays;
    row.SpawnRate = c.rate;
    row.MonsterSpeedRange = "10";
    row.SpawnCountRange = c.counts;
    row.SpawnConcurrency = c.concurrency;
    row.SpawnInterval = c.interval;
    row.MonsterLifeTime = 30;
    return row;
}

class WaveSchedule : public testing::TestWithParam<WaveCase> {};

TEST_P(WaveSchedule, SendsItsEnemies) {
    RunningArena arena;
    const RowWave row = Row(GetParam());
    Wave wave(row);
    wave.Initialize();
    for (const auto& [clock, enemies] : GetParam().clockAndEnemies) {
        wave.ProgressAndTimer(clock);
        EXPECT_EQ(Enemies(), enemies) << "at " << clock;
    }
    EXPECT_EQ(wave.IsFinished(), GetParam().finished);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WaveSchedule,
    testing::Values(
        // Activated only once the clock is past 0; the count is compared between bursts, so 2 + 2 + 2.
        WaveCase{"bursts",
                 "0",
                 100,
                 "5",
                 "2",
                 3,
                 {{0, 0}, {0.01f, 0}, {0.02f, 2}, {3, 2}, {3.03f, 4}, {6.04f, 6}, {9.05f, 6}, {9.06f, 6}},
                 true},
        // A later start time listed first holds back the earlier one, whose activation then counts on from
        // the enemies already sent.
        WaveCase{"out of order",
                 "10,5",
                 100,
                 "2",
                 "1",
                 1,
                 {{6, 0}, {10.5f, 0}, {10.6f, 1}, {11.7f, 2}, {11.8f, 2}, {11.9f, 2}, {20, 2}},
                 true},
        WaveCase{"never drawn", "1,2,3", 0, "2", "1", 1, {{0.5f, 0}, {4, 0}}, true},
        WaveCase{"no start time", "", 100, "2", "1", 1, {{0.5f, 0}}, true},
        WaveCase{"not yet", "50", 100, "2", "1", 1, {{10, 0}, {40, 0}}, false}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::erase(name, ' ');
        return name;
    });

TEST(Wave, PlacesByItsSpawnTypeFromTheCentreAndFallsBackToStraight) {
    RunningArena arena;
    const WaveCase once{"", "0", 100, "1", "1", 1, {}, false};
    for (const auto& [spawnType, nearest, farthest] : {std::tuple{"player", 0.0f, 5.0f},
                                                       {"verynear", 5.0f, 15.0f},
                                                       {"near", 15.0f, 30.0f},
                                                       {"all", 5.0f, 30.0f},
                                                       {"out", 40.0f, 40.0f},
                                                       {"outline", 50.0f, 50.0f},
                                                       {"Player", 0.0f, 0.0f}}) {
        const RowWave row = Row(once, spawnType, "no such pattern");
        for (int i = 0; i < 20; ++i) {
            const auto& enemy = dynamic_cast<const Enemy&>(Wave(row).SpawnOnetime(Wave(row).SpawnPosition()));
            const float distance = glm::length(enemy.Object().Position());
            EXPECT_GE(distance, nearest - 1e-3f) << spawnType;
            EXPECT_LE(distance, farthest + 1e-3f) << spawnType;
            EXPECT_NE(enemy.FindFunction<BulletStraight>(), nullptr);
            EXPECT_EQ(enemy.LifeTime(), 30);
            EXPECT_FLOAT_EQ(enemy.Stat().ValueOf(EStat::Speed), 3);
        }
    }
}

} // namespace
} // namespace brimvale::test
