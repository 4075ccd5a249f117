/*
 * Judges each enemy once, on the first `Watch` that finds it, by its distance to the player and by
 * the markers kept from the `Watch` before. `Ambushed` then looks up the verdict of the enemy that
 * is nearest at that moment.
 */
#include "Witness.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "gameplay/spawning/TimedActionObject.h"
#include "gameplay/units/Player.h"
#include "gameplay/units/UnitManager.h"

namespace brimvale::test {
namespace {

const Unit* ThePlayer() {
    return UnitManager::FirstOf(ETeam::First);
}

} // namespace

void Witness::Watch() {
    const Unit* player = ThePlayer();
    if (!player) return;
    const Vec3 self = player->Object().Position();
    // Built anew each time so that units gone from the list drop out; a later unit at the same
    // address would otherwise inherit their verdict.
    std::unordered_map<const Unit*, bool> present;
    for (const Unit* unit : UnitManager::UnitList()) {
        if (unit->Team() != ETeam::Second) continue;
        const auto known = _unannounced.find(unit);
        if (known != _unannounced.end()) {
            // The first verdict stays, so an enemy that appeared far off and walked up is no
            // ambush.
            present.insert(*known);
            continue;
        }
        // A warned enemy appears where its marker stood.
        const Vec3 at = unit->Object().Position();
        const bool marked =
            std::ranges::any_of(_markers, [&](Vec3 m) { return glm::distance(m, at) < 0.1f; });
        present[unit] = glm::distance(at, self) < kOnTopOfPlayer && !marked;
    }
    _unannounced = std::move(present);

    // Renewed only after the enemies are judged, because a marker may vanish in the very frame its
    // enemy appears.
    _markers.clear();
    for (const auto& object : World::Current().Objects()) {
        if (object->Get<TimedActionObject>() && object->IsActive()) _markers.push_back(object->Position());
    }
}

bool Witness::Ambushed() const {
    const Unit* player = ThePlayer();
    if (!player) return false;
    const Unit* nearest = nullptr;
    float best = INFINITY;
    for (const Unit* unit : UnitManager::UnitList()) {
        if (unit->Team() != ETeam::Second) continue;
        const float distance = glm::distance(unit->Object().Position(), player->Object().Position());
        if (distance < best) {
            best = distance;
            nearest = unit;
        }
    }
    // With no enemy left `nearest` is null, which is never a key, so the answer is false.
    const auto found = _unannounced.find(nearest);
    return found != _unannounced.end() && found->second;
}

} // namespace brimvale::test
