#pragma once

#include "engine/scene/ScenePool.h"
#include "gameplay/patterns/PatternInterfaces.h"

namespace brimvale {

BRIMVALE_ENUM(EBulletType, None, Straight, Homing)

/// Base of a way to move. It belongs to its user and its body, and must not outlive them; its target may go
/// at any time.
class BulletBase : public IBulletBase, public Pooled<ScenePool::Kind::Pattern> {
public:
    BulletBase() = default;
    BulletBase(const BulletBase&) = delete;
    BulletBase& operator=(const BulletBase&) = delete;

    void Initialize(IBulletUser& user, IUnit& body) override;
    virtual void Initialize(IBulletUser& user, IUnit& body, Vec3 targetP);
    virtual void Initialize(IBulletUser& user, IUnit& body, ITargetAble& target);
    virtual void Dispose() {}
    virtual void SetTarget(ITargetAble& target);
    virtual void SetTarget(Vec3 position) { _targetPosition = position; }
    void StartBullet() override {}
    void CallDestroy() override {}
    void UpdateBullet() override {}

    IBulletUser* User() const final { return _user; }
    IUnit* Body() const final { return _body; }
    ITargetAble* Target() const final { return _target.Get(); }
    Vec3 TargetPosition() const final { return _targetPosition; }
    EBulletType Type() const { return _type; }

    SceneObject* Pivot() const { return _facing ? _facing->Pivot() : nullptr; }
    bool TryLookRight(Vec3 direction) { return _facing && _facing->TryLookRight(direction); }
    void LookRight(bool on);

private:
    IBulletUser* _user = nullptr;
    IUnit* _body = nullptr;
    Ref<ITargetAble> _target;
    IPivotControllerAble* _facing = nullptr; // the body, if it can turn
    Vec3 _targetPosition{0};
    EBulletType _type = EBulletType::None;
};

/// A point on the ground within five units of this one, so that shots at the player fan out.
Vec3 Scattered(Vec3 point);

/// Aims near its target, whatever position it is given.
class BulletLineSwarm final : public BulletBase {
public:
    using BulletBase::SetTarget;
    void SetTarget(Vec3) override;
};

} // namespace brimvale
