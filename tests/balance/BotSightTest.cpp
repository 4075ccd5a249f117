#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "gameplay/patterns/BulletLineAttack.h"
#include "gameplay/spawning/SpawnManager.h"
#include "gameplay/spawning/Spawner.h"
#include "gameplay/spawning/Wave.h"
#include "gameplay/units/Enemy.h"
#include "gameplay/units/Player.h"
#include "gameplay/units/UnitManager.h"
#include "support/bot/Sight.h"
#include "support/game/TestGame.h"
#include "tables/rows/RunRows.h"

// The bot may know only what a player sees, so what it sees must be what is drawn, where it is drawn.
namespace brimvale::test {
namespace {

Player& ThePlayer() {
    return *dynamic_cast<Player*>(UnitManager::FirstOf(ETeam::First));
}

Enemy& Spawn(TestGame& game, std::string_view monsterType, Vec3 at) {
    for (const Wave& wave : game->SpawnManager().List()) {
        if (wave.Row().MonsterType == monsterType) return dynamic_cast<Enemy&>(wave.SpawnOnetime(at));
    }
    throw StepFailure("no wave of that pattern");
}

const Sight::Enemy* SeenAt(const Sight& sight, Vec3 at) {
    const auto found = std::ranges::find_if(sight.enemies, [&](const Sight::Enemy& enemy) {
        return glm::distance(enemy.at, Vec2(at.x, at.z)) < 0.01f;
    });
    return found == sight.enemies.end() ? nullptr : &*found;
}

TEST(BotSight, SeesWhatIsOnTheScreenAsItIsDrawn) {
    TestGame game;
    game.Play("tap btnStart\nuntil btnPause\nwait 2.1");
    for (Unit* unit : std::vector(UnitManager::UnitList())) {
        if (unit->Team() == ETeam::Second) unit->OnDead({});
    }
    World::Current().FindFirst<Spawner>()->Dispose();
    game.Frame();

    Player& player = ThePlayer();
    player.SetShield(1000); // whatever the line's angle
    const Vec3 self = player.Object().Position();
    Enemy& beacon = Spawn(game, "line", self + Vec3(3, 0, 2));
    Enemy& burr = Spawn(game, "straight", self + Vec3(6, 0, -4));
    const Vec3 far = self + Vec3(80, 0, 0);
    Spawn(game, "straight", far);
    Instantiate("Prefab/Object/SpawnWarning").SetPosition(self + Vec3(-4, 0, 3));
    game.Frame();

    Sight sight = Look(Time::Now());
    ASSERT_TRUE(sight.playerShown);
    EXPECT_LT(glm::distance(sight.player, Vec2(self.x, self.z)), 0.01f);
    const Sight::Enemy* seenBurr = SeenAt(sight, burr.Object().Position());
    const Sight::Enemy* seenBeacon = SeenAt(sight, beacon.Object().Position());
    ASSERT_TRUE(seenBurr && seenBeacon);
    EXPECT_EQ(seenBurr->shape, Sight::Shape::Burr);
    EXPECT_EQ(seenBeacon->shape, Sight::Shape::Beacon);
    EXPECT_EQ(sight.enemies.size(), 2u) << "an enemy off the screen is not seen";
    ASSERT_EQ(sight.markers.size(), 1u);
    EXPECT_LT(glm::distance(sight.markers[0].at, Vec2(self.x - 4, self.z + 3)), 0.01f);

    // The line lies where the attack's line lies, drawn in dashes until it kills.
    const auto& attack = *beacon.FindFunction<BulletLineAttack>();
    const Vec3 along = Normalized(attack.FinishedVector());
    const auto matches = [&](const Sight& seen) {
        if (seen.lines.size() != 1) return false;
        const Vec2 drawn = seen.lines[0].along;
        return std::abs(drawn.x * along.z - drawn.y * along.x) < 0.01f;
    };
    ASSERT_TRUE(matches(sight));
    EXPECT_FALSE(sight.lines[0].armed);
    game.Wait(BulletLineAttack::AttackDelay);
    sight = Look(Time::Now());
    ASSERT_TRUE(matches(sight));
    EXPECT_TRUE(sight.lines[0].armed);

    // The stamina bar shows what running has cost.
    EXPECT_FLOAT_EQ(sight.stamina, 1);
    game.Press({300, 700});
    game.Move({400, 700});
    game.Wait(2);
    sight = Look(Time::Now());
    EXPECT_NEAR(sight.stamina, player.Stamina() / player.Stat().ValueOf(EStat::Stamina), 0.02f);
    EXPECT_LT(sight.stamina, 0.8f);
    EXPECT_FALSE(sight.outOfBreath);
}

} // namespace
} // namespace brimvale::test
