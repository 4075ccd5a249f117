#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "RunningArena.h"
#include "content/arena/LineLook.h"
#include "engine/graphics/Camera.h"
#include "gameplay/patterns/BulletLineAttack.h"

// The five ways that enemies move, each on an enemy of its wave in a running arena.
namespace brimvale::test {
namespace {

constexpr float kNear = 1e-3f;

Vec3 At(const Ref<Enemy>& enemy) {
    return enemy->Object().Position();
}

TEST(Patterns, StraightKeepsOneHeadingAimedNearThePlayer) {
    RunningArena arena;
    const Vec3 player = arena.Player().Object().Position();
    Ref<Enemy> enemy = arena.SpawnEnemy("straight", {25, 0, 0});
    arena.game.Wait(0.1);
    const Vec3 a = At(enemy);
    arena.game.Wait(0.5);
    const Vec3 b = At(enemy);
    arena.game.Wait(0.5);
    const Vec3 c = At(enemy);

    EXPECT_LT(glm::distance(c - b, b - a), kNear);
    EXPECT_NEAR(glm::length(c - b) / 0.5f, enemy->Stat().ValueOf(EStat::Speed), 0.05f);
    EXPECT_EQ(c.y, 0);

    // Aimed at a point at most five units off the player in x and in z.
    const Vec3 heading = Normalized(c - a);
    const Vec3 toPlayer = player - a;
    EXPECT_GT(glm::dot(heading, toPlayer), 0);
    EXPECT_LT(glm::length(toPlayer - heading * glm::dot(heading, toPlayer)), std::sqrt(50.0f) + kNear);
}

TEST(Patterns, TrackingStraightHeadsForThePlayer) {
    RunningArena arena;
    const Vec3 player = arena.Player().Object().Position();
    Ref<Enemy> enemy = arena.SpawnEnemy("irregular", {20, 0, 5});
    arena.game.Wait(0.05);
    const float before = glm::distance(At(enemy), player);
    arena.game.Wait(0.5);
    EXPECT_NEAR(before - glm::distance(At(enemy), player), enemy->Stat().ValueOf(EStat::Speed) * 0.5f, 0.05f);
}

TEST(Patterns, PulseChaseStandsAndDashesByTurns) {
    RunningArena arena;
    Ref<Enemy> enemy = arena.SpawnEnemy("pulseChase", {20, 0, 0});
    const Vec3 spawned = At(enemy);
    arena.game.Wait(0.45);
    EXPECT_EQ(At(enemy), spawned);
    arena.game.Wait(0.1);
    const Vec3 dashFrom = At(enemy);
    arena.game.Wait(0.4);
    EXPECT_GT(glm::distance(At(enemy), dashFrom), 1);
    arena.game.Wait(0.15);
    const Vec3 standing = At(enemy);
    arena.game.Wait(0.35);
    EXPECT_EQ(At(enemy), standing);
    arena.game.Wait(0.2);
    EXPECT_NE(At(enemy), standing);
}

TEST(Patterns, FallingTracerFollowsForASecondThenStays) {
    RunningArena arena;
    const Vec3 player = arena.Player().Object().Position();
    Ref<Enemy> enemy = arena.SpawnEnemy("drop", {15, 0, 0});
    const float start = glm::distance(At(enemy), player);
    arena.game.Wait(0.5);
    EXPECT_LT(glm::distance(At(enemy), player), start - 1);
    arena.game.Wait(0.6);
    const Vec3 stopped = At(enemy);
    arena.game.Wait(1);
    EXPECT_EQ(At(enemy), stopped);
}

/// Puts the line enemy so that its line passes the player at that distance.
void PassPlayerAt(RunningArena& arena, Enemy& enemy, float distance) {
    const Vec3 along = Normalized(enemy.FindFunction<BulletLineAttack>()->FinishedVector());
    enemy.Object().SetPosition(arena.Player().Object().Position() + Vec3(-along.z, 0, along.x) * distance +
                               along * 7.0f);
}

TEST(Patterns, LineKillsOnlyOnItsLineAndOnlyOnceArmed) {
    RunningArena arena;
    Ref<Enemy> beside = arena.SpawnEnemy("line", {});
    PassPlayerAt(arena, *beside, 2);
    arena.game.Wait(4);
    ASSERT_EQ(arena.Player().State(), EUnitState::Idle);

    // Its body on the player is harmless; its line through the player kills, once armed.
    Ref<Enemy> onTop = arena.SpawnEnemy("line", {});
    arena.game.Wait(BulletLineAttack::AttackDelay - 0.1);
    EXPECT_EQ(arena.Player().State(), EUnitState::Idle);
    arena.game.Wait(0.2);
    EXPECT_EQ(arena.Player().State(), EUnitState::Dead);
}

TEST(Patterns, ArmedLineStrikesEveryFrameAndCanTakeTwoShieldChargesInOne) {
    RunningArena arena;
    Player& player = arena.Player();
    Ref<Enemy> beacon = arena.SpawnEnemy("line", {});
    const auto& attack = *beacon->FindFunction<BulletLineAttack>();
    const auto [low, high] = std::minmax({attack.StartVector(), attack.FinishedVector()},
                                         [](Vec3 a, Vec3 b) { return a.x < b.x; });
    // Halfway between two of the points that strike, each within reach.
    const Vec3 between = low + Normalized(high - low) * BulletLineAttack::PointRange * 40.5f;
    beacon->Object().SetPosition(player.Object().Position() - between);

    player.SetShield(5);
    ASSERT_TRUE(arena.game.RunUntil([&] { return attack.IsArmed(); }, 4));
    EXPECT_EQ(player.ShieldValue(), 3);
    arena.game.Frame();
    EXPECT_EQ(player.ShieldValue(), 1);
    arena.game.Frame();
    EXPECT_EQ(player.State(), EUnitState::Dead);
}

struct DrawnLine {
    float halfWidth = 0;  // the farthest that any corner lies off the lethal line, in pixels
    float spine = 0;      // the farthest that the middle of a quad's end lies off it
    float shortOfLow = 0; // how far the drawing stops short of each end, along the line, in pixels
    float shortOfHigh = 0;
    std::vector<DrawList::Quad> quads;
};

/// Draws the enemy's line and measures it against the line that kills, both in screen pixels.
DrawnLine Measure(const Enemy& enemy) {
    const auto& attack = *enemy.FindFunction<BulletLineAttack>();
    const auto* look = enemy.Object().GetInChildren<arena::LineLook>();
    const WorldView view = Camera::Main()->View();
    DrawList list;
    look->Draw(list, view, 1);

    const Vec3 owner = enemy.Object().Position();
    const Vec2 low = view.ToScreen(owner + attack.StartVector());
    const Vec2 high = view.ToScreen(owner + attack.FinishedVector());
    const Vec2 along = glm::normalize(high - low);
    const Vec2 across{-along.y, along.x};

    DrawnLine drawn;
    drawn.quads = list.Quads();
    float first = INFINITY, last = -INFINITY;
    for (const auto& quad : list.Quads()) {
        for (const Vec2 corner : quad.corners)
            drawn.halfWidth = std::max(drawn.halfWidth, std::abs(glm::dot(corner - low, across)));
        // Corners are bottom left, bottom right, top right, top left.
        for (const Vec2 end :
             {(quad.corners[0] + quad.corners[3]) / 2.0f, (quad.corners[1] + quad.corners[2]) / 2.0f}) {
            drawn.spine = std::max(drawn.spine, std::abs(glm::dot(end - low, across)));
            first = std::min(first, glm::dot(end - low, along));
            last = std::max(last, glm::dot(end - low, along));
        }
    }
    drawn.shortOfLow = first;
    drawn.shortOfHigh = glm::length(high - low) - last;
    return drawn;
}

TEST(LineLook, LiesOnTheLethalLineAtAnyAngleAndFacingAndBlazesWhenArmed) {
    RunningArena arena;
    std::vector<Ref<Enemy>> beacons;
    std::vector<float> angles;
    for (int i = 0; i < 10; ++i) {
        Enemy& beacon = arena.SpawnEnemy("line", {});
        PassPlayerAt(arena, beacon, 6 + static_cast<float>(i));
        beacons.emplace_back(beacon);
        angles.push_back(beacon.FindFunction<BulletLineAttack>()->Angle());
    }
    ASSERT_GT(std::ranges::max(angles) - std::ranges::min(angles), 180);
    arena.game.Wait(0.5);

    const float pixelsPerUnit = Camera::Main()->View().pixelsPerUnit;
    const float dash = 2.2f * pixelsPerUnit; // the dashes may end a dash short of either end
    std::vector<DrawnLine> harmless;
    for (const auto& beacon : beacons) {
        SCOPED_TRACE(beacon->FindFunction<BulletLineAttack>()->Angle());
        const DrawnLine facingLeft = Measure(*beacon);
        ASSERT_FALSE(facingLeft.quads.empty());
        EXPECT_LT(facingLeft.spine, 0.5f);
        EXPECT_LT(facingLeft.halfWidth, pixelsPerUnit);
        EXPECT_LT(std::abs(facingLeft.shortOfLow), dash);
        EXPECT_LT(std::abs(facingLeft.shortOfHigh), dash);

        beacon->LookRight(true);
        const DrawnLine facingRight = Measure(*beacon);
        EXPECT_LT(facingRight.spine, 0.5f);
        EXPECT_NEAR(facingRight.halfWidth, facingLeft.halfWidth, kNear);
        harmless.push_back(facingLeft);
    }

    arena.game.Wait(BulletLineAttack::AttackDelay);
    for (std::size_t i = 0; i < beacons.size(); ++i) {
        ASSERT_TRUE(beacons[i]->FindFunction<BulletLineAttack>()->IsArmed());
        const DrawnLine armed = Measure(*beacons[i]);
        EXPECT_LT(armed.spine, 0.5f);
        EXPECT_LT(std::abs(armed.shortOfLow), 0.5f);
        EXPECT_LT(std::abs(armed.shortOfHigh), 0.5f);
        // Another picture, and a wider band.
        EXPECT_NE(armed.quads.front().source, harmless[i].quads.front().source);
        EXPECT_GT(armed.halfWidth, harmless[i].halfWidth * 2);
    }
    EXPECT_EQ(arena.Player().State(), EUnitState::Idle);
}

} // namespace
} // namespace brimvale::test
