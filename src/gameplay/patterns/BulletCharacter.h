#pragma once

#include "gameplay/patterns/BulletBase.h"

namespace brimvale {

/// Base of a pattern that is registered on a character and moves that character.
class BulletCharacter : public BulletBase, public ITargetedRegisterFunction, public IBulletUser {
public:
    using BulletBase::Initialize;
    void Initialize(ICharacter& owner) final;
    void Initialize(ICharacter& owner, Vec3 targetP);
    void Initialize(ICharacter& owner, ITargetAble& target) final;
    void Dispose() override {}
    void SetTarget(ITargetAble& target) override { BulletBase::SetTarget(target); }
    void SetTarget(Vec3 position) override { BulletBase::SetTarget(position); }

    void Start() final { StartBullet(); }
    void Stop() final { CallDestroy(); }
    void Update() final { UpdateBullet(); }

    /// Deals the target a killing blow.
    void OnColliderEnter(Collider& collider);

    ICharacter* Owner() const final { return _owner; }
    SceneObject& Transform() const final { return *_transform; }
    StatusSystem& Stat() final { return *_stat; }

protected:
    /// From the owner to where the target is now; zero without a target.
    Vec3 OffsetToTarget() const;

    /// One frame's step at the owner's speed, facing the way it goes.
    void Advance(Vec3 direction);

    /// The same along an offset of any length; an owner that cannot move keeps its facing.
    void Chase(Vec3 offset);

private:
    // The owner's, kept here to spare a crowd two indirect calls each in every frame.
    SceneObject* _transform = nullptr;
    StatusSystem* _stat = nullptr;
    ICharacter* _owner = nullptr;
};

/// Base of the patterns whose owner kills by touch.
class ContactBullet : public BulletCharacter, public IColliderFunction {
public:
    void OnColliderEnter(Collider& collider) final { BulletCharacter::OnColliderEnter(collider); }
};

/// Leaves its owner where it is.
class BulletSplit final : public BulletCharacter {};

} // namespace brimvale
