// The yardsticks: the least that plain C++ does for the same work as the game's benchmarks.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "BenchFolder.h"
#include "engine/base/Math.h"

namespace brimvale::bench {
namespace {

/// A unit at its simplest: on the heap, moved and tested through two virtual calls.
class BareUnit {
public:
    BareUnit(Vec3 position, Vec3 velocity) : _position(position), _velocity(velocity) {}
    virtual ~BareUnit() = default;

    virtual void Move(float seconds) { _position += _velocity * seconds; }
    virtual bool Touches(Vec3 point, float radius) const {
        const Vec3 apart = _position - point;
        // Squares are compared, so no root is taken, and a point exactly at the radius does not
        // count. For the radius 1.6 the limit is 2.56: a unit 1.5 away gives 2.25 and touches.
        return glm::dot(apart, apart) < radius * radius;
    }

private:
    Vec3 _position;
    Vec3 _velocity;
};

void BM_BareLoop(benchmark::State& state) {
    // The seed is fixed, so each entry with the same count starts from the same crowd.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> spread(-40, 40);
    std::vector<std::unique_ptr<BareUnit>> units;
    for (int i = 0; i < state.range(0); ++i) {
        units.push_back(std::make_unique<BareUnit>(Vec3(spread(random), 0, spread(random)),
                                                   Vec3(spread(random), 0, spread(random))));
    }
    const Vec3 player(0);
    for (auto _ : state) {
        int touching = 0;
        for (const auto& unit : units) {
            // A velocity component of at most 40 moves a unit by no more than a third of a world
            // unit per pass. Nothing turns units back, so they drift outward as the iterations go
            // on.
            unit->Move(1.0f / 120);
            touching += unit->Touches(player, 1.6f);
        }
        // Without this use of the count, the optimizer could drop the tests that produce it.
        benchmark::DoNotOptimize(touching);
    }
}
BENCHMARK(BM_BareLoop)->Arg(200)->Arg(2000)->Arg(10000);

void BM_BareCallbacks(benchmark::State& state) {
    int calls = 0;
    // The vector holds eight copies of one lambda, all adding to the same `calls` through the
    // reference, so each iteration raises it by 8. `calls` has to outlive them.
    std::vector<std::function<void(const int&)>> callbacks(8, [&calls](const int& value) { calls += value; });
    for (auto _ : state) {
        const int value = 1;
        for (const auto& callback : callbacks) callback(value);
        benchmark::DoNotOptimize(calls);
    }
}
BENCHMARK(BM_BareCallbacks);

/// Eleven small files, each written aside, flushed to the disk and renamed into place.
void BM_BareFileReplace(benchmark::State& state) {
    const BenchFolder folder("bare-replace");
    const std::string content(400, 'x');
    for (auto _ : state) {
        for (int i = 0; i < 11; ++i) {
            const std::filesystem::path path = folder.Path() / ("file" + std::to_string(i) + ".json");
            // The temporary file sits in the same folder as its target, so the rename stays within
            // one file system and replaces last iteration's file in one step.
            const std::filesystem::path aside = path.string() + ".tmp";
            const int file = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            // The flush comes before the rename, so that the final name is not given to content
            // still waiting to reach the disk.
            if (file < 0 || ::write(file, content.data(), content.size()) < 0 || ::fsync(file) != 0) {
                state.SkipWithError("cannot write");
            }
            ::close(file);
            std::filesystem::rename(aside, path);
        }
    }
}
BENCHMARK(BM_BareFileReplace)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brimvale::bench
