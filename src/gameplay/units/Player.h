#pragma once

#include "core/events/EventData.h"
#include "gameplay/run/ITimeControlRequester.h"
#include "gameplay/units/Character.h"

namespace brimvale {

class DropItem;
class Enemy;

/// The character that the finger steers: its stamina, shield, pickups, death and revival.
class Player final : public Character, public IPlayer, public ITimeControlRequester {
public:
    /// Takes its stats and its model from the chosen skin.
    void Initialize() override;
    void Dispose() override;
    void OnAwake() override;
    void CallbackDestroy() override;
    void OnUpdate() override;

    /// A killing contact, which invulnerability or a shield charge may absorb.
    void OnDead(std::string_view log) override;

    /// False once the run's revives are used up.
    bool TryRevive();

    SceneObject& Transform() const override { return Object(); }
    EUnitState State() const override { return Unit::State(); }
    bool IsEnableController() const override;

    /// Invulnerable, for a moment after each revive.
    bool IsUltimate() const { return _isUltimate; }

    int ShieldValue() const override { return _shieldValue; }
    void SetShield(float value) override;

    /// Seconds of movement left; the maximum is the stat of that name.
    float Stamina() const override { return _stamina; }
    bool IsUnLimitedStamina() const { return _isUnLimitedStamina; }
    void SetUnLimitedStamina(bool on) override { _isUnLimitedStamina = on; }

private:
    void OnEnemyAwake(const EventData<Enemy>& event);
    void GetDropGold(const EventData<DropItem>& event);
    void GetDropGem();

    void Walk(Vec3 step);
    float MaxStamina() const { return Stat().ValueOf(EStat::Stamina); }
    float FrameRegeneration() const;
    void Announce();

    Routine CatchBreath();
    Routine Die();
    Routine StayInvulnerable();

    float _stamina = 0;
    int _shieldValue = 0;
    bool _isUnLimitedStamina = false;
    bool _isUltimate = false;
    float _mapSize = 0;
};

} // namespace brimvale
