// The game's own work, measured beside the yardsticks of BareBenchmarks.cpp.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

#include "Allocations.h"
#include "BenchFolder.h"
#include "app/Game.h"
#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "engine/base/Ref.h"
#include "engine/drive/Driver.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/World.h"
#include "engine/system/Preferences.h"
#include "gameplay/run/StageController.h"
#include "gameplay/spawning/SpawnManager.h"
#include "gameplay/spawning/Spawner.h"
#include "gameplay/units/Enemy.h"
#include "gameplay/units/Player.h"
#include "gameplay/units/UnitManager.h"
#include "progression/profile/UserProfileInfoManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "saves/UserDataManager.h"
#include "tables/Tables.h"

namespace brimvale::bench {
namespace {

/// The first wave whose enemies cross the arena in a straight line.
const Wave& StraightWave() {
    for (const Wave& wave : GameManager::Instance().SpawnManager().List()) {
        if (wave.Row().MonsterType == "straight") return wave;
    }
    throw std::runtime_error("no wave of straight enemies");
}

/// The whole game under the driver, made once for the process: much of its state is static.
class BenchGame {
public:
    static BenchGame& Get() {
        static BenchGame game;
        return game;
    }

    Driver& Drive() { return *_driver; }
    brimvale::Engine& Engine() { return _game->Engine(); }

    /// Starts a run once, and holds it: the waves stop, and the player cannot die. Gives the run's first wave
    /// of enemies that cross the arena in a straight line.
    const Wave& EnterArena() {
        if (_inArena) return StraightWave();
        _inArena = true;
        _driver->Tap("btnStart");
        _driver->RunUntil([] {
            const auto* stage = World::Current().FindFirst<StageController>();
            return stage && stage->IsGameStart();
        });
        auto& stage = *World::Current().FindFirst<StageController>();
        stage.spawner->Object().SetActive(false);
        stage.Player()->SetShield(1e9f);
        return StraightWave();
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
/// Brings the crowd to that many enemies as a wave does, a steady stream over one lifetime, so that their
/// ages, and with them their places on the way across, are spread as in play. Then each frame's losses are
/// made good.
class Crowd {
public:
    explicit Crowd(int size) : _size(size), _wave(BenchGame::Get().EnterArena()) {
        BenchGame& game = BenchGame::Get();
        std::vector<Enemy*> extra;
        for (int excess = LiveEnemies() - size; Unit * unit : UnitManager::UnitList()) {
            auto* enemy = dynamic_cast<Enemy*>(unit);
            if (enemy && excess-- > 0) extra.push_back(enemy);
        }
        for (Enemy* enemy : extra) enemy->OnDead("the crowd is smaller now");

        const auto frames = std::lround(_wave.Row().MonsterLifeTime * Driver::kFramesPerSecond);
        double owed = 0;
        for (long frame = 0; frame < frames; ++frame) {
            owed += static_cast<double>(size) / static_cast<double>(frames);
            for (int live = LiveEnemies(); owed >= 1 && live < size; owed -= 1, ++live) Spawn();
            game.Drive().Frame();
        }
        TopUp();
    }

    /// Gives how many enemies it added.
    int TopUp() const {
        const int live = LiveEnemies();
        for (int enemy = live; enemy < _size; ++enemy) Spawn();
        return std::max(0, _size - live);
    }

private:
    void Spawn() const { _wave.SpawnOnetime(_wave.SpawnPosition()); }

    int _size;
    const Wave& _wave;
};

/// Made anew only for another size: the benchmark is entered once for each trial of its length.
const Crowd& CrowdOf(int size) {
    static std::optional<Crowd> crowd;
    static int made = -1;
    if (made != size) {
        crowd.reset();
        crowd.emplace(size);
        made = size;
    }
    return *crowd;
}

/// The measured frame, apart so that a profiler can be told to count only this.
[[gnu::noinline]] std::uint64_t AllocationsInFrame(Driver& driver) {
    const std::uint64_t before = Allocations();
    driver.Frame();
    return Allocations() - before;
}

constexpr float kHeld = 1e9f; // a lifetime that does not end while a frame is measured
constexpr int kSettlingSeconds = 3;

/// The allocations of the median frame of a crowd that only moves: no enemy arrives or leaves, and none meets
/// the player, who steps out of their way. What is left must not depend on the crowd's size.
double AllocationsInHeldCrowd(Driver& driver) {
    constexpr int kFrames = 120;
    // Held through a handle: should one go after all, it is not written to.
    std::vector<std::pair<Ref<Unit>, float>> lifetimes;
    const auto hold = [&] {
        for (Unit* unit : UnitManager::UnitList()) {
            auto* mortal = dynamic_cast<ILifeTimeAble*>(unit);
            if (!mortal || mortal->LifeTime() == kHeld) continue;
            lifetimes.emplace_back(*unit, mortal->LifeTime());
            mortal->SetLifeTime(kHeld);
        }
    };
    hold();
    SceneObject& player = UnitManager::FirstOf(ETeam::First)->Object();
    const Vec3 stand = player.Position();
    player.SetPosition({0, 0, 1e4f});
    // The drops come to wherever the player is; one picked up starts an effect whose frames are not the
    // crowd's.
    Spawner* const spawner = World::Current().FindFirst<Spawner>();
    if (!spawner) throw std::runtime_error("the arena has no spawner");
    Spawner& drops = *spawner;
    drops.StopAllRoutines();
    // Enemies whose warnings are already up still arrive, and the effects of those that left still play: let
    // them, then hold the newcomers too.
    for (int frame = 0; frame < kSettlingSeconds * Driver::kFramesPerSecond; ++frame) driver.Frame();
    hold();

    std::vector<std::uint64_t> allocations;
    for (int frame = 0; frame < kFrames; ++frame) allocations.push_back(AllocationsInFrame(driver));

    drops.SpawnStart();
    player.SetPosition(stand);
    for (const auto& [unit, lifetime] : lifetimes) {
        if (unit) dynamic_cast<ILifeTimeAble&>(*unit.Get()).SetLifeTime(lifetime);
    }
    std::ranges::nth_element(allocations, allocations.begin() + kFrames / 2);
    return static_cast<double>(allocations[kFrames / 2]);
}

/// One whole frame of the arena, without drawing, in a crowd of wave-made enemies crossing it.
void BM_ArenaFrame(benchmark::State& state) {
    const Crowd& crowd = CrowdOf(static_cast<int>(state.range(0)));
    Driver& driver = BenchGame::Get().Drive();
    std::uint64_t allocations = 0;
    std::uint64_t arrivals = 0;
    for (auto _ : state) {
        allocations += AllocationsInFrame(driver);
        state.PauseTiming();
        arrivals += crowd.TopUp();
        state.ResumeTiming();
    }
    state.counters["enemies"] = LiveEnemies();
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["arrivals"] =
        benchmark::Counter(static_cast<double>(arrivals), benchmark::Counter::kAvgIterations);
    state.counters["heldAllocs"] = AllocationsInHeldCrowd(driver);
}
BENCHMARK(BM_ArenaFrame)->Arg(200)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

/// The arena drawn into a list after each frame, as the window does, in a crowd: what the drawing costs, how
/// often it switches texture, blend or clip (which must not grow with the crowd), and whether the ticking
/// timer needs any texture that was not there, or changed, after its first two seconds.
void BM_ArenaDraw(benchmark::State& state) {
    const Crowd& crowd = CrowdOf(static_cast<int>(state.range(0)));
    BenchGame& game = BenchGame::Get();
    DrawList list;
    const auto frame = [&] {
        game.Drive().Frame();
        crowd.TopUp();
    };
    for (int settling = 0; settling < 2 * Driver::kFramesPerSecond; ++settling) {
        frame();
        game.Engine().Draw(list);
    }

    // Every texture drawn from, with its revision when first seen: the pages of atlases and glyphs live on.
    std::map<const Texture*, std::uint64_t> seen;
    const auto look = [&] {
        for (const DrawList::Batch& batch : list.Batches())
            seen.try_emplace(batch.texture, batch.texture->Revision());
    };
    look();
    const std::size_t texturesAtFirst = seen.size();
    std::uint64_t switches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        frame();
        state.ResumeTiming();
        game.Engine().Draw(list);
        state.PauseTiming();
        switches += list.Batches().size();
        look();
        state.ResumeTiming();
    }
    const auto changed = std::ranges::count_if(
        seen, [](const auto& texture) { return texture.first->Revision() != texture.second; });
    state.counters["enemies"] = LiveEnemies();
    state.counters["switches"] =
        benchmark::Counter(static_cast<double>(switches), benchmark::Counter::kAvgIterations);
    state.counters["textures"] = static_cast<double>(seen.size());
    state.counters["newTextures"] = static_cast<double>(seen.size() - texturesAtFirst);
    state.counters["changedTextures"] = static_cast<double>(changed);
    state.counters["seconds"] = static_cast<double>(state.iterations()) / Driver::kFramesPerSecond;
}
BENCHMARK(BM_ArenaDraw)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_Autosave)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brimvale::bench
