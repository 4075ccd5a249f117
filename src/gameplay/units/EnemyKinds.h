#pragma once

#include "gameplay/patterns/BulletStraight.h"
#include "gameplay/units/Enemy.h"

// Enemies with a behaviour of their own, for templates that carry one in place of a plain Enemy.
namespace brimvale {

class Template;

/// Crosses the arena in a straight line, and is harmless to touch.
class EnemyStraight final : public Enemy {
public:
    void OnAwake() override;
    void OnUpdate() override;
    void SetTarget(ITargetAble& target) override { _bulletStraight.SetTarget(target); }

private:
    BulletStraight _bulletStraight;
};

/// Heads for its target, and aims anew every one to three seconds.
class EnemyTracer final : public Enemy {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    Routine KeepAiming();

    Vec3 _targetVec{0};
};

/// Flies toward its target, and at some point of its life bursts into other enemies.
class EnemyBarrageBomb final : public Enemy {
public:
    int childCount = 0;
    float minSurvivorTime = 2;
    const Template* childBullet = nullptr;

    void OnStart() override;
    void OnUpdate() override;
    void CallbackDestroy() override;
    void SetTarget(ITargetAble& target) override;

private:
    Routine BurnFuse();

    Vec3 _targetPosition{0}; // the direction of travel
};

} // namespace brimvale
