#include <gtest/gtest.h>

#include <functional>

#include "RunningArena.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "screens/arena/UiResult.h"
#include "support/basic/LogCapture.h"

// When touching an enemy kills: from the frame after it appears, and not once it has gone.
namespace brimvale::test {
namespace {

/// Runs an action once, in the frame's per-frame callbacks, as the spawner does.
class InFrame : public Component {
public:
    explicit InFrame(std::function<void()> action) : _action(std::move(action)) {}

private:
    void Tick() override {
        if (_action) std::exchange(_action, nullptr)();
    }

    std::function<void()> _action;
};

void DuringAFrame(std::function<void()> action) {
    CreateObject("InFrame").Add<InFrame>(std::move(action));
}

/// A wave of enemies that stand where they appear, the centre of the arena, for a minute.
RowWave StandingAtTheCentre(bool warned) {
    RowWave row;
    row.Key = "test";
    row.Path = "enemy_burr_easy";
    row.SpawnType = "nowhere in particular";
    row.MonsterType = "straight";
    row.SpawnStartDelay = "0";
    row.SpawnRate = 100;
    row.MonsterSpeedRange = "0";
    row.SpawnCountRange = "1";
    row.SpawnConcurrency = "1";
    row.SpawnInterval = 1;
    row.MonsterLifeTime = 60;
    row.IsShowWarning = warned;
    return row;
}

class LandingEnemy : public testing::TestWithParam<bool> {};

TEST_P(LandingEnemy, KillsAPlayerStandingWhereItLands) {
    const bool warned = GetParam();
    RunningArena arena;
    Player& player = arena.Player();
    player.Object().SetPosition(Vec3(0));
    const RowWave row = StandingAtTheCentre(warned);
    Wave wave(row);
    DuringAFrame([&] { wave.Spawn(); });

    if (warned) {
        // The marker is harmless; the enemy comes a second after it.
        arena.game.Wait(0.9);
        EXPECT_EQ(player.State(), EUnitState::Idle);
        arena.game.Wait(0.2);
    } else {
        arena.game.Frame();
        arena.game.Frame();
    }
    EXPECT_EQ(player.State(), EUnitState::Dead);
}

INSTANTIATE_TEST_SUITE_P(WarnedOrNot, LandingEnemy, testing::Bool(),
                         [](const auto& info) { return info.param ? "Warned" : "Unwarned"; });

TEST(LandingEnemy, SparesAPlayerInTheSecondAfterARevive) {
    LogCapture log;
    RunningArena arena;
    Player& player = arena.Player();
    player.OnDead("first");
    arena.game.Play("until uiResult");
    ASSERT_TRUE(player.TryRevive());
    World::Current().FindFirst<UiResult>()->Object().SetActive(false);
    arena.game.Wait(0.3);

    const RowWave row = StandingAtTheCentre(false);
    const Wave wave(row);
    DuringAFrame([&] { wave.SpawnOnetime(player.Object().Position()); });
    arena.game.Wait(0.2);
    EXPECT_EQ(player.State(), EUnitState::Idle);
    EXPECT_EQ(log.Count("Player Ultimate!"), 1);
}

/// Tracking enemies that head straight for a player who stands still.
class ArrivingEnemy {
public:
    ArrivingEnemy() {
        _row.Key = "test";
        _row.Path = "enemy_burr_easy";
        _row.MonsterType = "irregular";
        _row.MonsterSpeedRange = "10";
        _row.MonsterLifeTime = 60;
    }

    Enemy& Send(RunningArena& arena, std::optional<int> lastFrame = std::nullopt) const {
        auto& enemy =
            dynamic_cast<Enemy&>(Wave(_row).SpawnOnetime(arena.Player().Object().Position() + Vec3(4, 0, 0)));
        // Half a frame short of it, so that the sum of the frames' times decides nothing.
        if (lastFrame) enemy.SetLifeTime((static_cast<float>(*lastFrame) - 0.5f) / 120);
        return enemy;
    }

private:
    RowWave _row;
};

TEST(ArrivingEnemy, SparesThePlayerIfItEndsOnTheFrameItArrivesAndKillsIfItEndsAFrameLater) {
    RunningArena arena;
    Player& player = arena.Player();
    const ArrivingEnemy sender;

    // A shield charge shows the frame of the first contact.
    player.SetShield(1);
    Ref<Enemy> first = sender.Send(arena);
    int arrival = 0;
    while (player.ShieldValue() == 1 && arrival < 600) {
        arena.game.Frame();
        ++arrival;
    }
    ASSERT_EQ(player.ShieldValue(), 0);
    ASSERT_TRUE(first);
    first->OnDead({});
    arena.game.Frame();

    Ref<Enemy> endsOnArrival = sender.Send(arena, arrival);
    for (int frame = 0; frame < arrival + 10; ++frame) arena.game.Frame();
    EXPECT_FALSE(endsOnArrival);
    EXPECT_EQ(player.State(), EUnitState::Idle);

    Ref<Enemy> endsAFrameLater = sender.Send(arena, arrival + 1);
    for (int frame = 0; frame < arrival + 10; ++frame) arena.game.Frame();
    EXPECT_FALSE(endsAFrameLater);
    EXPECT_EQ(player.State(), EUnitState::Dead);
}

} // namespace
} // namespace brimvale::test
