#pragma once

#include <string>

#include "gameplay/units/Character.h"

namespace brimvale {

/// A character that lives for a set time. What it does meanwhile is up to the patterns registered on it.
class Enemy : public Character,
              public IBulletUser,
              public ITargetAble,
              public ILifeTimeAble,
              public IDeadAble {
public:
    void Initialize() override;
    void OnStart() override;
    void CallbackDestroy() override;
    void OnUpdate() override;
    void OnDead(std::string_view log) override;

    virtual void SetTarget(ITargetAble& target);
    ITargetAble* Target() const { return _chosenTarget.Get(); }

    /// The origin when there is no target.
    Vec3 TargetPosition() const;

    SceneObject& Transform() const final { return Object(); }
    EUnitState State() const final { return Unit::State(); }

    float CurrentLifeTime() const final { return _currentLifeTime; }
    float LifeTime() const final { return _lifeTime; }
    void SetLifeTime(float value) final { _lifeTime = value; }
    void UpdateLifeTime(float delta) final;
    void OnLifeTimer() { OnDead({}); }

protected:
    /// Sets the target without telling the patterns.
    void KeepTarget(ITargetAble& target) { _chosenTarget = target; }

    /// One frame's step at its own speed, facing the way it goes.
    void Advance(Vec3 direction);

private:
    void ContactEntered(Collider& other) override;
    void OnPlayerRevive() {}

    float _currentLifeTime = 0;
    float _lifeTime = 10;
    Ref<Unit> _target; // the patterns run only while it exists
    Ref<ITargetAble> _chosenTarget;

public:
    /// A label for designers.
    std::string bulletAiKey;
};

} // namespace brimvale
