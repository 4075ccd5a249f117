// The game's own work, measured beside the yardsticks of BareBenchmarks.cpp.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "BenchFolder.h"
#include "app/Game.h"
#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "engine/base/Ref.h"
#include "engine/drive/Driver.h"
#include "engine/scene/World.h"
#include "engine/system/Preferences.h"
#include "gameplay/run/StageController.h"
#include "gameplay/spawning/SpawnManager.h"
#include "gameplay/spawning/Spawner.h"
#include "gameplay/units/Player.h"
#include "gameplay/units/UnitManager.h"
#include "progression/profile/UserProfileInfoManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "saves/UserDataManager.h"
#include "tables/Tables.h"

namespace brimvale::bench {
namespace {

/// The whole game under the driver, made once for the process: much of its state is static.
class BenchGame {
public:
    static BenchGame& Get() {
        static BenchGame game;
        return game;
    }

    Driver& Drive() { return *_driver; }

    /// Starts a run once, and holds it: the waves stop, and the player cannot die.
    void EnterArena() {
        if (_inArena) return;
        _inArena = true;
        _driver->Tap("btnStart");
        _driver->RunUntil([] {
            const auto* stage = World::Current().FindFirst<StageController>();
            return stage && stage->IsGameStart();
        });
        auto& stage = *World::Current().FindFirst<StageController>();
        stage.spawner->Object().SetActive(false);
        stage.Player()->SetShield(1e9f);
    }

private:
    BenchGame() : _folder("game") {
        Options options;
        options.dataDir = _folder.Path() / "data";
        options.seed = 1;
        options.date = Calendar::Parse("2030-01-15T12:00:00Z").value();
        _game.emplace(options);
        // As a returning player, whom no tutorial and no choice of save stops.
        Preferences::SetInt("syn", 0);
        _driver.emplace(_game->Engine());
        GameManager& game = GameManager::Instance();
        TutorialData seen;
        seen.data.emplace();
        for (const RowTutorial& row : Tables::Tutorial()) seen.data->push_back({{}, row.Key});
        game.TutorialManager().LoadUserData(&seen);
        game.UserProfileInfoManager().SetSynchronization(true);
        if (!_driver->RunUntil([&game] { return game.IsInitialized(); }, 10)) {
            throw std::runtime_error("the game did not finish loading");
        }
    }

    BenchFolder _folder;
    std::optional<Game> _game;
    std::optional<Driver> _driver;
    bool _inArena = false;
};

int LiveEnemies() {
    return static_cast<int>(std::ranges::count_if(
        UnitManager::UnitList(), [](const Unit* unit) { return unit->Team() == ETeam::Second; }));
}

/// The first wave whose enemies cross the arena in a straight line.
const Wave& StraightWave() {
    for (const Wave& wave : GameManager::Instance().SpawnManager().List()) {
        if (wave.Row().MonsterType == "straight") return wave;
    }
    throw std::runtime_error("no wave of straight enemies");
}

struct Listener : Tracked {
    int calls = 0;
    void OnRaised(const EventData<int>& data) { calls += data.data; }
};

void BM_EventRaise(benchmark::State& state) {
    std::vector<Listener> listeners(8);
    for (Listener& listener : listeners) {
        ObjectiveEvent<int>::AddEvent(EObjectEvent::OnGameStart, Bind<&Listener::OnRaised>(listener));
    }
    const EventData<int> payload{1};
    for (auto _ : state) {
        ObjectiveEvent<int>::OnEvent(EObjectEvent::OnGameStart, payload);
        benchmark::DoNotOptimize(listeners.front().calls);
    }
    for (Listener& listener : listeners) {
        ObjectiveEvent<int>::RemoveEvent(EObjectEvent::OnGameStart, Bind<&Listener::OnRaised>(listener));
    }
}
BENCHMARK(BM_EventRaise);

/// The 20-second save: every persistent manager's file, as the autosave routine asks for it.
void BM_Autosave(benchmark::State& state) {
    BenchGame::Get();
    GameManager& game = GameManager::Instance();
    for (auto _ : state) game.UserDataManager().RequestLocalSave(game.SystemComponents());
}
/// One whole frame of the arena, without drawing, with a crowd of wave-made enemies crossing it.
void BM_ArenaFrame(benchmark::State& state) {
    BenchGame& game = BenchGame::Get();
    game.EnterArena();
    const Wave& wave = StraightWave();
    const auto topUp = [&] {
        for (int live = LiveEnemies(); live < state.range(0); ++live) wave.SpawnOnetime(wave.SpawnPosition());
    };
    topUp();
    game.Drive().Frame();
    for (auto _ : state) {
        game.Drive().Frame();
        state.PauseTiming();
        topUp();
        state.ResumeTiming();
    }
    state.counters["enemies"] = LiveEnemies();
}
BENCHMARK(BM_ArenaFrame)->Arg(200)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_Autosave)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brimvale::bench
