/*
 * Places known enemies and a marker around the player, takes a `Look` of the scene and compares
 * what it reports with the objects themselves. Sightings are paired with enemies by ground
 * position alone. The scene then plays on, first until the beacon's line is armed and then through
 * two seconds of running, with a new look after each, so the later checks rest on the steps before
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "EmptyArena.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "gameplay/patterns/BulletLineAttack.h"
#include "support/bot/Sight.h"
#include "support/game/TestGame.h"

// The bot may know only what a player sees, so what it sees must be what is drawn, where it is drawn.
namespace brimvale::test {
namespace {

// World x and z become x and y in a sighting, so height plays no part. The result is null when
// nothing lies within 0.01, and otherwise points into `sight.enemies`.
const Sight::Enemy* SeenAt(const Sight& sight, Vec3 at) {
    const auto found = std::ranges::find_if(sight.enemies, [&](const Sight::Enemy& enemy) {
        return glm::distance(enemy.at, Vec2(at.x, at.z)) < 0.01f;
    });
    return found == sight.enemies.end() ? nullptr : &*found;
}

TEST(BotSight, SeesWhatIsOnTheScreenAsItIsDrawn) {
    TestGame game;
    StartEmptyRun(game);
    Player& player = ThePlayer();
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
        // The cross product of two directions is zero when they are parallel, so a line drawn from
        // its other end matches too.
        return std::abs(drawn.x * along.z - drawn.y * along.x) < 0.01f;
    };
    ASSERT_TRUE(matches(sight));
    EXPECT_FALSE(sight.lines[0].armed);
    game.Wait(BulletLineAttack::AttackDelay);
    // This replaces the list that seenBurr and seenBeacon point into, so neither may be used from
    // here on.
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
    // A bar that never moved could agree with untouched stamina above, so this makes sure that
    // running did cost some.
    EXPECT_LT(sight.stamina, 0.8f);
    EXPECT_FALSE(sight.outOfBreath);
}

} // namespace
} // namespace brimvale::test
