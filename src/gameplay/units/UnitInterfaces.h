#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/base/Signal.h"

// The roles that a unit can play. Effects and patterns know units by these.
namespace brimvale {

class ICharacterRegisterFunction;
class SceneObject;
class StatusSystem;
class Unit;

/// The player is on the first team, enemies on the second.
BRIMVALE_ENUM(ETeam, None, First, Second, Third)

/// `ControllPause`: out of stamina, and unable to move until it is full again.
BRIMVALE_ENUM(EUnitState, None, Idle, ControllPause, Dead)

class IUnit {
public:
    virtual ~IUnit() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual SceneObject& Transform() const = 0;
    virtual ETeam Team() const = 0;
    virtual bool IsRight() const = 0;
    virtual void SetTeam(ETeam team) = 0;
};

/// Faces left or right by turning the pivot that carries its model.
class IPivotControllerAble {
public:
    virtual ~IPivotControllerAble() = default;
    virtual SceneObject* Pivot() const = 0;

    /// Faces the way of the direction's x; tells whether that is right.
    virtual bool TryLookRight(Vec3 direction) = 0;
    virtual void LookRight(bool on) = 0;
};

/// Lets others follow the steps of a unit's life.
class IUseObjectCallback {
public:
    Signal<Unit&> onAwake;
    Signal<Unit&> onStart;
    Signal<Unit&> callbackDestroy;
    Signal<Unit&> onUpdate;

    virtual ~IUseObjectCallback() = default;
    virtual void OnAwake() = 0;
    virtual void OnStart() = 0;
    virtual void CallbackDestroy() = 0;
    virtual void OnUpdate() = 0;
};

class IStatusAble {
public:
    virtual ~IStatusAble() = default;
    virtual StatusSystem& Stat() = 0;
};

class ICharacter : public virtual IUnit, public virtual IStatusAble {};

class IFunctionAble {
public:
    virtual ~IFunctionAble() = default;
    virtual ICharacterRegisterFunction& AddFunction(std::unique_ptr<ICharacterRegisterFunction> func) = 0;
    virtual void RemoveFunction(ICharacterRegisterFunction* func) = 0;
    virtual void ClearFunction() = 0;
};

class ITargetAble {
public:
    virtual ~ITargetAble() = default;
    virtual SceneObject& Transform() const = 0;
};

/// Whatever needs to be told whom it goes for, or who set it off.
class ITargetTracer {
public:
    virtual ~ITargetTracer() = default;
    virtual void SetTarget(ITargetAble& target) = 0;
};

class IDeadAble {
public:
    Signal<IDeadAble&> onDead;

    virtual ~IDeadAble() = default;
    virtual EUnitState State() const = 0;

    /// A killing blow; the text says whose it is.
    virtual void OnDead(std::string_view log) = 0;
};

class IShieldAble {
public:
    virtual ~IShieldAble() = default;

    /// Each charge absorbs one killing blow.
    virtual int ShieldValue() const = 0;
    virtual void SetShield(float value) = 0;
};

class IStaminaAble {
public:
    virtual ~IStaminaAble() = default;
    virtual float Stamina() const = 0;
    virtual void SetUnLimitedStamina(bool on) = 0;
};

/// Goes away after so many seconds of game time.
class ILifeTimeAble {
public:
    virtual ~ILifeTimeAble() = default;
    virtual float CurrentLifeTime() const = 0;
    virtual float LifeTime() const = 0;
    virtual void UpdateLifeTime(float delta) = 0;
    virtual void SetLifeTime(float value) = 0;
};

class IPlayer : public ITargetAble,
                public IDeadAble,
                public IShieldAble,
                public IStaminaAble,
                public virtual ICharacter {
public:
    SceneObject& Transform() const override = 0;
    virtual bool IsEnableController() const = 0;
};

} // namespace brimvale
