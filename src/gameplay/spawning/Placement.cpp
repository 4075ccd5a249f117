/*
 * Picks random points on the ground plane as a direction times a distance.
 */
#include "gameplay/spawning/Placement.h"

#include "engine/system/Random.h"

namespace brimvale {

namespace {

constexpr float kPickupReach = 50;

struct Ring {
    std::string_view spawnType;
    float inner;
    float outer;
};

constexpr Ring kRings[] = {
    {"out", 40, 40},  {"outline", 50, 50}, {"near", 15, 30},
    {"player", 0, 5}, {"verynear", 5, 15}, {"all", 5, 30},
};

Vec3 RandomDirection() {
    const float x = Random::Range(-1.0f, 1.0f);
    const float z = Random::Range(-1.0f, 1.0f);
    return Normalized({x, 0, z});
}

} // namespace

Vec3 RandomEnemyPosition(std::string_view spawnType) {
    const Vec3 direction = RandomDirection();
    for (const auto& [name, inner, outer] : kRings) {
        // Equal bounds mean a fixed distance: "out" is 40 units away every time, while "near"
        // falls between 15 and 30.
        if (name == spawnType) return direction * (inner < outer ? Random::Range(inner, outer) : inner);
    }
    return Vec3(0);
}

Vec3 RandomPickupOffset() {
    const Vec3 direction = RandomDirection();
    // A negative distance merely reverses the direction, so the pickup lies up to 50 units away.
    return direction * Random::Range(-kPickupReach, kPickupReach);
}

} // namespace brimvale
