#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "gameplay/units/UnitInterfaces.h"

namespace brimvale {

/// Something that stands in the arena. Its own object never turns: only the pivot does, to face left or
/// right.
class Unit : public Component, public virtual IUnit, public IPivotControllerAble, public IUseObjectCallback {
public:
    /// Turns a speed of the tables into world units a second.
    static constexpr float _defalutSpeedCorrectionFactor = 0.3f;

    void Initialize() override {}
    void Dispose() override {}
    void OnAwake() override;
    void OnStart() override;
    void CallbackDestroy() override;
    void OnUpdate() override { onUpdate.Raise(*this); }
    virtual void OnDead(std::string_view log);

    SceneObject& Transform() const override { return Object(); }
    EUnitState State() const { return _state; }
    ETeam Team() const final { return _team; }
    void SetTeam(ETeam team) final { _team = team; }

    /// Puts the model "prefab/Ava/" + path under the pivot.
    void SetSkin(std::string_view path);
    static bool HasSkin(std::string_view path);

    SceneObject* Pivot() const final { return pivot.Get(); }
    bool IsRight() const final { return _isRight; }
    bool TryLookRight(Vec3 direction) final;
    void LookRight(bool on) final;

protected:
    void SetState(EUnitState state) { _state = state; }

private:
    friend class UnitManager;

    void Created() override { OnAwake(); }
    void Started() override { OnStart(); }
    void Tick() override { OnUpdate(); }
    void Destroyed() final;

    bool _isRight = false;
    EUnitState _state = EUnitState::None;
    ETeam _team = ETeam::None;
    Vec3 _defaultAngle{0}; // the pivot's world rotation when it faces right, in degrees
    std::size_t _registrySlot = 0;

public:
    /// The child that carries the model.
    Ref<SceneObject> pivot;
};

} // namespace brimvale
