#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/World.h"
#include "gameplay/spawning/SpawnManager.h"
#include "gameplay/spawning/Spawner.h"
#include "gameplay/spawning/Wave.h"
#include "gameplay/units/Enemy.h"
#include "gameplay/units/Player.h"
#include "gameplay/units/UnitManager.h"
#include "support/game/TestGame.h"
#include "tables/rows/RunRows.h"

namespace brimvale::test {

inline Player& ThePlayer() {
    return *dynamic_cast<Player*>(UnitManager::FirstOf(ETeam::First));
}

/// Starts an easy run and calls its waves off, so that only the enemies a test makes are on the field. The
/// player can take many hits.
inline void StartEmptyRun(TestGame& game) {
    game.Play("tap btnStart\nuntil btnPause\nwait 2.1");
    for (Unit* unit : std::vector(UnitManager::UnitList())) {
        if (unit->Team() == ETeam::Second) unit->OnDead({});
    }
    World::Current().FindFirst<Spawner>()->Dispose();
    ThePlayer().SetShield(1000);
    game.Frame();
}

/// An enemy of the first wave of that pattern, at that place.
inline Enemy& Spawn(TestGame& game, std::string_view monsterType, Vec3 at) {
    for (const Wave& wave : game->SpawnManager().List()) {
        if (wave.Row().MonsterType == monsterType) return dynamic_cast<Enemy&>(wave.SpawnOnetime(at));
    }
    throw StepFailure("no wave of that pattern");
}

} // namespace brimvale::test
