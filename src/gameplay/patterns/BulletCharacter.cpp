/*
 * Ties a pattern to the character it moves and gives derived patterns their steps. Initialize
 * stores the owner's transform and stats, which the movement methods dereference unchecked, so it
 * must run before them. Chase turns an offset into a direction and passes it to Advance, which
 * moves and turns the owner.
 */
#include "gameplay/patterns/BulletCharacter.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "gameplay/run/ClassName.h"
#include "gameplay/stats/StatusSystem.h"

namespace brimvale {

void BulletCharacter::Initialize(ICharacter& owner) {
    _owner = &owner;
    _transform = &owner.Transform();
    _stat = &owner.Stat();
    // The pattern is its own user, and the owner is the body.
    Initialize(*this, owner);
}

void BulletCharacter::Initialize(ICharacter& owner, Vec3 targetP) {
    Initialize(owner);
    BulletBase::SetTarget(targetP);
}

void BulletCharacter::Initialize(ICharacter& owner, ITargetAble& target) {
    // The owner comes first, since a pattern may aim from where its owner stands.
    Initialize(owner);
    SetTarget(target);
    BulletBase::SetTarget(target.Transform().Position());
}

void BulletCharacter::OnColliderEnter(Collider&) {
    // The collider is not consulted: the blow goes to the current target, if it can die.
    if (auto* victim = dynamic_cast<IDeadAble*>(Target())) {
        victim->OnDead(ClassName(typeid(*this)) + ":OnColliderEnter");
    }
}

Vec3 BulletCharacter::OffsetToTarget() const {
    const ITargetAble* target = Target();
    return target ? target->Transform().Position() - _transform->Position() : Vec3(0);
}

void BulletCharacter::Advance(Vec3 direction) {
    const Vec3 velocity = direction * _stat->ValueOf(EStat::Speed);
    // At speed 4, a frame of 0.02 seconds moves the owner 0.08 units along a unit direction. A
    // longer direction would move it further.
    _transform->Move(velocity * Time::Delta());
    TryLookRight(velocity);
}

void BulletCharacter::Chase(Vec3 offset) {
    const Vec3 direction = Normalized(offset);
    // Both tests keep a zero velocity from reaching TryLookRight.
    if (direction != Vec3(0) && _stat->ValueOf(EStat::Speed) != 0) Advance(direction);
}

} // namespace brimvale
