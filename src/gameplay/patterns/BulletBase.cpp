/*
 * Holds what a movement pattern works with: its user, its body, its target and a position to aim
 * at. The longer Initialize overloads set the aim and then hand on to the shorter ones.
 */
#include "gameplay/patterns/BulletBase.h"

#include "engine/scene/SceneObject.h"
#include "engine/system/Random.h"

namespace brimvale {

void BulletBase::Initialize(IBulletUser& user, IUnit& body) {
    _user = &user;
    _body = &body;
    // Null for a body that cannot turn, which makes the facing calls do nothing.
    _facing = dynamic_cast<IPivotControllerAble*>(&body);
}

void BulletBase::Initialize(IBulletUser& user, IUnit& body, Vec3 targetP) {
    _targetPosition = targetP;
    Initialize(user, body);
}

void BulletBase::Initialize(IBulletUser& user, IUnit& body, ITargetAble& target) {
    SetTarget(target);
    Initialize(user, body, target.Transform().Position());
}

void BulletBase::SetTarget(ITargetAble& target) {
    _target = target;
    // Goes through the virtual overload, so a pattern can put its own aim in place of this
    // position.
    SetTarget(target.Transform().Position());
}

void BulletBase::LookRight(bool on) {
    if (_facing) _facing->LookRight(on);
}

Vec3 Scattered(Vec3 point) {
    // Whole-number offsets, drawn separately for x and z; the height is kept.
    const int x = Random::Range(-5, 5);
    const int z = Random::Range(-5, 5);
    return point + Vec3(x, 0, z);
}

void BulletLineSwarm::SetTarget(Vec3) {
    // Without a target the old position stays. The qualified call keeps this override from calling
    // itself.
    if (Target()) BulletBase::SetTarget(Scattered(Target()->Transform().Position()));
}

} // namespace brimvale
