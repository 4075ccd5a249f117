/*
 * Adds movement of its own to three kinds of enemy, each calling the Enemy version of a step
 * before its own part.
 */
#include "gameplay/units/EnemyKinds.h"

#include "engine/scene/Template.h"
#include "engine/system/Random.h"

namespace brimvale {

void EnemyStraight::OnAwake() {
    Enemy::OnAwake();
    // This pattern is a member, not a registered function, so Enemy's walk does not reach it and
    // it is initialized and updated here.
    _bulletStraight.Initialize(*this);
}

void EnemyStraight::OnUpdate() {
    Enemy::OnUpdate();
    _bulletStraight.UpdateBullet();
}

void EnemyTracer::OnStart() {
    Enemy::OnStart();
    StartRoutine(KeepAiming());
}

void EnemyTracer::OnUpdate() {
    Enemy::OnUpdate();
    Advance(Normalized(_targetVec));
}

Routine EnemyTracer::KeepAiming() {
    for (;;) {
        _targetVec = TargetPosition() - Object().Position();
        co_await Seconds(Random::Range(1, 4));
    }
}

void EnemyBarrageBomb::SetTarget(ITargetAble& target) {
    KeepTarget(target);
    // The target must be kept first, since TargetPosition reads it. The heading is not refreshed
    // in flight.
    _targetPosition = Normalized(Scattered(TargetPosition()) - Object().Position());
}

void EnemyBarrageBomb::OnStart() {
    Enemy::OnStart();
    StartRoutine(BurnFuse());
}

void EnemyBarrageBomb::OnUpdate() {
    Enemy::OnUpdate();
    Advance(_targetPosition);
}

Routine EnemyBarrageBomb::BurnFuse() {
    co_await Seconds(Random::Range(minSurvivorTime, LifeTime()));
    Object().Destroy();
}

void EnemyBarrageBomb::CallbackDestroy() {
    // This runs however the bomb ends, not only when the fuse burns down.
    for (int i = 0; childBullet && i < childCount; ++i) Instantiate(*childBullet);
    Enemy::CallbackDestroy();
}

} // namespace brimvale
