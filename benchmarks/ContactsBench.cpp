#include <benchmark/benchmark.h>

#include "engine/scene/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/system/Random.h"

namespace brimvale {
namespace {

/// One player among a crowd of enemies that move every frame: the cost should grow with the crowd, not its
/// square, since enemies never meet each other.
void BM_ContactsInACrowd(benchmark::State& state) {
    World world;
    world.Triggers().LetLayersMeet(1, 2);
    Random::Seed(1);
    const auto place = [](std::string name, int layer) -> SceneObject& {
        SceneObject& object = CreateObject(std::move(name));
        object.SetLayer(layer);
        object.Add<Collider>(0.8f);
        return object;
    };
    place("player", 1);
    std::vector<SceneObject*> crowd;
    for (int i = 0; i < state.range(0); ++i) crowd.push_back(&place("enemy", 2));

    for (auto _ : state) {
        for (SceneObject* enemy : crowd)
            enemy->SetPosition({Random::Range(-35.0f, 35.0f), 0, Random::Range(-35.0f, 35.0f)});
        Time::Advance(1.0 / 120);
        world.Step();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ContactsInACrowd)->RangeMultiplier(4)->Range(64, 4096)->Complexity();

} // namespace
} // namespace brimvale
