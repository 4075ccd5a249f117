#pragma once

#include "gameplay/units/UnitInterfaces.h"

namespace brimvale {

class Collider;

/// A behaviour that a character owns and runs.
class ICharacterRegisterFunction {
public:
    virtual ~ICharacterRegisterFunction() = default;
    virtual ICharacter* Owner() const = 0;
    virtual void Initialize(ICharacter& owner) = 0;
    virtual void Dispose() = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Update() = 0;
};

/// A function that is told whom its owner goes for.
class ITargetedRegisterFunction : public ICharacterRegisterFunction, public ITargetTracer {
public:
    using ICharacterRegisterFunction::Initialize;
    using ITargetTracer::SetTarget;

    virtual void Initialize(ICharacter& owner, ITargetAble& target) = 0;
    virtual void SetTarget(Vec3 position) = 0;
};

/// A function that is told when its owner touches the player.
class IColliderFunction {
public:
    virtual ~IColliderFunction() = default;
    virtual void OnColliderEnter(Collider& collider) = 0;
};

/// What a pattern moves.
class IBulletUser : public virtual IStatusAble {
public:
    virtual SceneObject& Transform() const = 0;
};

class IBulletBase {
public:
    virtual ~IBulletBase() = default;
    virtual IBulletUser* User() const = 0;
    virtual IUnit* Body() const = 0;
    virtual ITargetAble* Target() const = 0;
    virtual Vec3 TargetPosition() const = 0;
    virtual void Initialize(IBulletUser& user, IUnit& body) = 0;
    virtual void StartBullet() = 0;
    virtual void CallDestroy() = 0;
    virtual void UpdateBullet() = 0;
};

} // namespace brimvale
