/*
 * Gives a projectile the state of a unit in flight: who fired it and from which body, its stats
 * and its age, with empty hooks for subclasses to fill. BulletSwarm is a bullet and a bullet user
 * at once, so it can stand wherever a user is asked for.
 */
#pragma once

#include "gameplay/patterns/PatternInterfaces.h"
#include "gameplay/stats/StatusSystem.h"
#include "gameplay/units/Unit.h"

namespace brimvale {

/// Base of a projectile that is a unit of its own, fired by another. It only keeps count of its age.
class Bullet : public Unit, public IBulletBase, public ITargetAble, public ILifeTimeAble {
public:
    using Unit::Initialize;
    // Without the using declaration above, this overload would hide the one inherited from Unit.
    void Initialize(IBulletUser& user, IUnit& body) override {
        _user = user;
        _body = body;
    }

    SceneObject& Transform() const override { return Object(); }
    StatusSystem& Stat() { return _stat; }
    IBulletUser* User() const override { return _user.Get(); }
    IUnit* Body() const override { return _body.Get(); }
    ITargetAble* Target() const override { return _target.Get(); }
    Vec3 TargetPosition() const override { return _targetPosition; }

    void StartBullet() override {}
    void CallDestroy() override {}
    void UpdateBullet() override {}
    void OnLifeTimer() {}

    float CurrentLifeTime() const override { return _currentLifeTime; }
    float LifeTime() const override { return _lifeTime; }
    // The age is not compared with LifeTime here, so passing the limit has no effect unless a
    // subclass overrides this.
    void UpdateLifeTime(float delta) override { _currentLifeTime += delta; }
    void SetLifeTime(float value) override { _lifeTime = value; }

private:
    StatusSystem _stat;
    float _lifeTime = 15;
    float _currentLifeTime = 0;
    Ref<IBulletUser> _user;
    Ref<IUnit> _body;
    Ref<ITargetAble> _target;
    Vec3 _targetPosition{0};
};

/// A projectile that patterns can move.
class BulletSwarm final : public Bullet, public IBulletUser {
public:
    SceneObject& Transform() const override { return Object(); }
    // Bullet is no IBulletUser, so its own Stat cannot implement that interface. The qualified
    // call reaches it; a plain one would recurse.
    StatusSystem& Stat() override { return Bullet::Stat(); }
};

} // namespace brimvale
