/*
 * Moves a pickup towards the player and reports its arrival, or removes it when its time is up.
 * The event carries the pickup and the player, and its name contains the key, so listeners can
 * subscribe to one kind.
 */
#include "gameplay/spawning/DropItem.h"

#include <utility>

#include "core/events/ObjectiveEvent.h"
#include "engine/scene/Time.h"
#include "gameplay/units/Player.h"
#include "gameplay/units/UnitManager.h"

namespace brimvale {

namespace {

constexpr float kPickupDistance = 2;

} // namespace

void DropItem::Enabled() {
    // The search happens once, even if it finds nothing; without a target the pickup just waits
    // out its lifetime.
    if (std::exchange(_wasEnabled, true)) return;
    _target = dynamic_cast<Player*>(UnitManager::FirstOf(ETeam::First));
}

void DropItem::UpdateLifeTime(float delta) {
    _currentLifeTime += delta;
    if (_currentLifeTime >= LifeTime()) OnLifeTimer();
}

void DropItem::OnUpdate() {
    Unit::OnUpdate();
    UpdateLifeTime(Time::Delta());
    if (!_target) return;

    const Vec3 goal = _target->Object().Position();
    const Vec3 offset = goal - Object().Position();
    // Tested on every update, so a pickup already in flight stops when the player gets out of
    // range.
    if (_target->Stat().ValueOf(EStat::MagneticRange) <= glm::length(offset)) return;

    Object().MoveLocally(Normalized(offset) * speed * Time::Delta());
    if (glm::distance(Object().Position(), goal) < kPickupDistance) {
        // Doomed first, so that a listener's failure cannot have it picked up again.
        Object().Destroy();
        ObjectiveEvent<DropItem>::OnEvent(EventKey(key), {this, _target.Get()});
    }
}

} // namespace brimvale
