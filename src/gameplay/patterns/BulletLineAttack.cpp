/*
 * Lays a line of deadly points through the owner and strikes the target when it comes within reach
 * of them. StartBullet picks the angle and works out the two ends; UpdateBullet waits for the
 * delay, then counts the points in reach and strikes once for each. All positions are offsets from
 * the owner, so the line moves along with it.
 */
#include "gameplay/patterns/BulletLineAttack.h"

#include <algorithm>
#include <cmath>

#include "core/sound/SoundManager.h"
#include "engine/scene/Time.h"
#include "engine/system/Random.h"
#include "gameplay/units/Player.h"

namespace brimvale {

namespace {

constexpr float kHalfLength = 100;

// A player in the ultimate is spared, and so is anyone already dead.
bool CanBeStruck(const IDeadAble& victim) {
    const auto* player = dynamic_cast<const Player*>(&victim);
    return victim.State() != EUnitState::Dead && !(player && player->IsUltimate());
}

} // namespace

void BulletLineAttack::StartBullet() {
    _line = Transform().Find("Line");
    _angle = Random::Range(-180.0f, 180.0f);
    if (_line) _line->SetRotation(_line->Rotation() * FromEuler({0, 0, _angle}));
    // The visible line is turned separately, so both must use the same angle. At 90 degrees this
    // end is about (0, 0, -100) and the other (0, 0, 100).
    _finishedVector = kHalfLength * Vec3(std::cos(Radians(_angle)), 0, -std::sin(Radians(_angle)));
    _startVector = -_finishedVector;
}

void BulletLineAttack::UpdateBullet() {
    // The clock also runs without a target, so arming is not put off.
    _progressTime += Time::Delta();
    if (!IsArmed() || !Target()) return;

    // Each point strikes by itself, so one frame can take two shield charges.
    for (int hits = PointsReaching(OffsetToTarget()); hits > 0; --hits) Strike();
}

int BulletLineAttack::PointsReaching(Vec3 offset) const {
    // Ordered by x, so that index 0 is the end with the smaller x.
    const auto [low, high] =
        std::minmax({_startVector, _finishedVector}, [](Vec3 a, Vec3 b) { return a.x < b.x; });
    const Vec3 stride = Normalized(high - low) * PointRange;

    // Of some four hundred points, only the nearest and its neighbours can be in reach.
    const float nearest = std::round(glm::dot(offset - low, stride) / (PointRange * PointRange));
    int count = 0;
    // With the line along x from -100, an offset of x = 0.2 gives 100.2 / 0.5 = 200.4, so nearest
    // is 200. Points 199 to 201 lie at -0.5, 0 and 0.5, and the last two are in reach: two hits.
    for (const float index : {nearest - 1, nearest, nearest + 1}) {
        const Vec3 point = low + stride * index;
        count += index >= 0 && point.x < high.x && glm::distance(point, offset) < PointRange;
    }
    return count;
}

void BulletLineAttack::Strike() {
    auto* victim = dynamic_cast<IDeadAble*>(Target());
    // Tested anew for each hit, so a victim that the first one killed is not struck again.
    if (!victim || !CanBeStruck(*victim)) return;
    victim->OnDead("BulletLineAttack");
    SoundManager::ActiveSound("BALDO");
}

} // namespace brimvale
