#pragma once

#include <string>

#include "gameplay/units/Unit.h"

namespace brimvale {

class Player;

/// A pickup. Within the player's magnet range it flies to the player, and on arriving raises "GetDropItem:" +
/// its key.
class DropItem final : public Unit, public ILifeTimeAble {
public:
    /// "gold", "gem" or the key of an in-run item.
    std::string key;

    /// In world units a second.
    float speed = 10;

    /// The event that a pickup of that key raises.
    static std::string EventKey(std::string_view key) { return std::string("GetDropItem:").append(key); }

    void OnUpdate() override;

    float CurrentLifeTime() const override { return _currentLifeTime; }
    float LifeTime() const override { return 10; }
    void SetLifeTime(float) override {}
    void UpdateLifeTime(float delta) override;
    void OnLifeTimer() { Object().Destroy(); }

private:
    /// A pickup stays out of the unit registry, where a bomb would find it.
    void Created() override {}

    /// Looks for the player the first time the pickup is enabled.
    void Enabled() override;

    Ref<Player> _target;
    bool _wasEnabled = false;
    float _currentLifeTime = 0;
};

} // namespace brimvale
