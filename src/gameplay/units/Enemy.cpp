/*
 * Runs an enemy from start to death: it announces itself, is given a target, ages each frame and
 * updates its patterns until its life runs out. Two targets are kept apart: the unit found at
 * start decides whether patterns run, and the one set through SetTarget is what they aim at.
 */
#include "gameplay/units/Enemy.h"

#include "core/events/ObjectiveEvent.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Time.h"
#include "gameplay/units/Player.h"
#include "gameplay/units/UnitManager.h"

namespace brimvale {

void Enemy::Initialize() {
    // Stats added before this call are lost, so a spawner sets the speed afterwards.
    Stat() = {};
}

void Enemy::OnStart() {
    Character::OnStart();
    // The player listens for this event and answers by calling SetTarget on the enemy.
    ObjectiveEvent<Enemy>::OnEvent("OnStartEnemy", {this});
    ObjectiveEvent<Player>::AddEvent(EObjectEvent::OnPlayerRevive, Bind<&Enemy::OnPlayerRevive>(*this));
    _target = UnitManager::FirstOf(ETeam::First);
}

void Enemy::OnUpdate() {
    // The patterns move the object: asked for now, it arrives while the clock runs.
    __builtin_prefetch(&Object());
    UpdateLifeTime(Time::Delta());
    Character::OnUpdate();
    if (_target) ForEachFunction([](ICharacterRegisterFunction& function) { function.Update(); });
}

void Enemy::UpdateLifeTime(float delta) {
    _currentLifeTime += delta;
    // The limit itself counts as reached, so a life time of 0 ends at the first update.
    if (_lifeTime <= _currentLifeTime) OnLifeTimer();
}

void Enemy::OnDead(std::string_view log) {
    Character::OnDead(log);
    Object().Destroy();
}

void Enemy::CallbackDestroy() {
    // The slots stay registered, so ClearFunction, reached through Character below, calls Dispose
    // on them again.
    ForEachFunction([](ICharacterRegisterFunction& function) { function.Dispose(); });
    // The revival handler ends with the enemy. Taking it out here would shift the whole crowd's handlers
    // for every enemy that goes.
    ObjectiveEvent<Enemy>::OnEvent(EObjectEvent::OnEnemyDestroy, {this});
    Character::CallbackDestroy();
}

void Enemy::SetTarget(ITargetAble& target) {
    KeepTarget(target);
    ForEachFunction([&](ICharacterRegisterFunction& function) {
        if (auto* targeted = dynamic_cast<ITargetedRegisterFunction*>(&function)) targeted->SetTarget(target);
    });
}

Vec3 Enemy::TargetPosition() const {
    return _chosenTarget ? _chosenTarget->Transform().Position() : Vec3(0);
}

void Enemy::Advance(Vec3 direction) {
    // The length of the direction scales the speed, so callers pass a unit vector for normal pace.
    const Vec3 velocity = direction * Stat().ValueOf(EStat::Speed);
    Object().Move(velocity * Time::Delta());
    TryLookRight(velocity);
}

void Enemy::ContactEntered(Collider& other) {
    ObjectiveEvent<Enemy>::OnEvent(EObjectEvent::OnEnemyColliderEffect, {this, &other});
    // The event above goes out for every contact, but the patterns hear only of those with a
    // player.
    if (!other.Object().GetInParents<Player>()) return;
    ForEachFunction([&](ICharacterRegisterFunction& function) {
        if (auto* touchy = dynamic_cast<IColliderFunction*>(&function)) touchy->OnColliderEnter(other);
    });
}

} // namespace brimvale
