#include <benchmark/benchmark.h>

#include <sstream>

#include "app/Game.h"
#include "engine/drive/Driver.h"
#include "engine/drive/Script.h"
#include "engine/graphics/DrawList.h"
#include "support/basic/Folders.h"

namespace brimvale {
namespace {

/// The game under the driver, after a script, in a data folder of its own. There is one game a process, so
/// the benchmarks share it and each plays on from where the last one left it.
class Played {
public:
    static Played& After(const std::string& script) {
        static Played played;
        std::istringstream steps(script);
        std::ostringstream tree;
        RunScript(played._driver, steps, tree);
        return played;
    }

    Driver& Drive() { return _driver; }
    Engine& TheEngine() { return _game.Engine(); }

private:
    Played() = default;

    // Made first and so removed last, once the game has written its files there.
    test::TempFolder _folder;
    Game _game{{.dataDir = _folder.Path(), .resources = test::BuildFolder() / "resources", .seed = 1}};
    Driver _driver{_game.Engine()};
};

/// The lobby once its first popup is closed. Benchmarks run in the order they are declared, so this one
/// comes before the run starts.
Driver& InLobby() {
    static Driver& driver = Played::After("wait 2\nback\nwait 1").Drive();
    return driver;
}

/// A second into a run, with its first waves out.
Driver& InArena() {
    InLobby();
    static Driver& driver = Played::After("tap btnStart\nwait 1").Drive();
    return driver;
}

void LobbyFrame(benchmark::State& state) {
    Driver& driver = InLobby();
    for (auto _ : state) driver.Frame();
}
BENCHMARK(LobbyFrame);

/// The player stands still, so a fixed number of frames keeps this to the seconds before it is caught.
void ArenaFrame(benchmark::State& state) {
    Driver& driver = InArena();
    for (auto _ : state) driver.Frame();
}
BENCHMARK(ArenaFrame)->Iterations(3 * Driver::kFramesPerSecond);

/// What a window does each frame besides running it: lists the sprites and glyphs to draw.
void ArenaDrawList(benchmark::State& state) {
    Engine& engine = (InArena(), Played::After("").TheEngine());
    DrawList list;
    for (auto _ : state) {
        engine.Draw(list);
        benchmark::DoNotOptimize(list);
    }
    state.counters["quads"] = static_cast<double>(list.Quads().size());
}
BENCHMARK(ArenaDrawList);

} // namespace
} // namespace brimvale
