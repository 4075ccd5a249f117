#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/World.h"
#include "gameplay/effects/EffecManager.h"
#include "gameplay/run/MainController.h"
#include "gameplay/spawning/DropItem.h"
#include "gameplay/spawning/SpawnManager.h"
#include "gameplay/spawning/Spawner.h"
#include "gameplay/spawning/Wave.h"
#include "gameplay/units/Enemy.h"
#include "gameplay/units/Player.h"
#include "gameplay/units/UnitManager.h"
#include "progression/artifacts/ILevelGrowthAble.h"
#include "support/game/TestGame.h"
#include "tables/TableConfig.h"
#include "tables/rows/RunRows.h"

namespace brimvale::test {

/// An artifact's level data with a value of one's choosing.
struct ArtifactLevel final : ILevelGrowthAble {
    explicit ArtifactLevel(float value) : value(value) {}
    std::int64_t Level() const override { return 0; }
    float DefalutValue() const override { return value; }
    float GrowthRate() const override { return 0; }
    float value;
};

/// A run of the easy mode, started from the lobby's button, whose play has begun. The waves of the run are
/// called off, so that only the enemies a test makes are on the field.
class RunningArena {
public:
    explicit RunningArena(const GameSetup& setup = {}) : game(setup) {
        game.Play("tap btnStart\nwait 2.2");
        if (!game->MainController().IsEnableController()) throw StepFailure("play did not start");
        for (Unit* unit : std::vector(UnitManager::UnitList())) {
            if (unit->Team() == ETeam::Second) unit->OnDead({});
        }
        Spawner().Dispose();
        game.Frame();
    }

    brimvale::Player& Player() const {
        return *dynamic_cast<brimvale::Player*>(UnitManager::FirstOf(ETeam::First));
    }
    brimvale::Spawner& Spawner() const { return *World::Current().FindFirst<brimvale::Spawner>(); }
    EffecManager& Effects() const { return game->EffectManager(); }
    MainController& Run() const { return game->MainController(); }

    float PlayerStat(EStat stat) const { return Player().Stat().ValueOf(stat); }

    /// The player collects nothing while this lives.
    void SwitchOffMagnet() {
        _noMagnet = std::make_shared<Status>(EStat::MagneticRange, EStatOperatorType::Percentage, -1);
        Player().Stat().AddStatus(_noMagnet);
    }

    /// An enemy of the first wave of that pattern, placed relative to the player.
    Enemy& SpawnEnemy(std::string_view monsterType, Vec3 offset) const {
        for (const Wave& wave : game->SpawnManager().List()) {
            if (wave.Row().MonsterType != monsterType) continue;
            return dynamic_cast<Enemy&>(wave.SpawnOnetime(Player().Object().Position() + offset));
        }
        throw StepFailure("no wave of that pattern");
    }

    static std::vector<DropItem*> Pickups() {
        std::vector<DropItem*> found;
        const auto walk = [&](auto& self, const SceneObject& object) -> void {
            if (auto* pickup = object.Get<DropItem>()) found.push_back(pickup);
            for (const auto& child : object.Children()) self(self, *child);
        };
        for (const auto& object : World::Current().Objects()) walk(walk, *object);
        return found;
    }

    static int CountPickups(std::string_view key) {
        return static_cast<int>(std::ranges::count(Pickups(), key, &DropItem::key));
    }

    /// The item pickups, which are neither gold nor gems.
    static int CountItemPickups() {
        return static_cast<int>(Pickups().size()) - CountPickups("gold") - CountPickups("gem");
    }

    mutable TestGame game;

private:
    std::shared_ptr<Status> _noMagnet;
};

} // namespace brimvale::test
