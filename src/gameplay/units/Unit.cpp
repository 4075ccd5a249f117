/*
 * Ties a unit's life to the UnitManager registry and turns its pivot to face left or right. A unit
 * is registered before its onAwake listeners run and removed before its callbackDestroy listeners
 * do.
 */
#include "gameplay/units/Unit.h"

#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "engine/system/Resources.h"
#include "gameplay/units/UnitManager.h"

namespace brimvale {

namespace {

constexpr Vec3 kSkinTilt{52, 0, 0};

std::string SkinPath(std::string_view path) {
    return std::string("prefab/Ava/").append(path);
}

} // namespace

void Unit::OnAwake() {
    UnitManager::AddUnit(*this);
    onAwake.Raise(*this);
}

void Unit::OnStart() {
    // Taken before the first turn, since LookRight derives both facings from this angle.
    if (pivot) _defaultAngle = ToEuler(pivot->Rotation());
    // LookRight does not touch _isRight, so both are set to left together; otherwise TryLookRight
    // could skip a needed turn.
    _isRight = false;
    LookRight(false);
    onStart.Raise(*this);
}

void Unit::CallbackDestroy() {
    UnitManager::Remove(*this);
    callbackDestroy.Raise(*this);
}

void Unit::Destroyed() {
    try {
        CallbackDestroy();
    } catch (...) {
        // Whatever a listener got wrong, the registry must not keep a unit that is gone.
        UnitManager::Remove(*this);
        throw;
    }
}

void Unit::OnDead(std::string_view) {
    _state = EUnitState::Dead;
}

bool Unit::HasSkin(std::string_view path) {
    return Resources::Load<Template>(SkinPath(path)) != nullptr;
}

void Unit::SetSkin(std::string_view path) {
    if (const Template* skin = Resources::Load<Template>(SkinPath(path))) {
        Instantiate(*skin, &*pivot).SetRotation(FromEuler(kSkinTilt));
    } else {
        Log::Error("There is no model {}", SkinPath(path));
    }
}

bool Unit::TryLookRight(Vec3 direction) {
    // An x of exactly 0 counts as left.
    if (const bool right = direction.x > 0; right != _isRight) {
        _isRight = right;
        LookRight(right);
    }
    return _isRight;
}

void Unit::LookRight(bool on) {
    // Works from the stored angle, so repeated calls do not add up: a right-facing (90, 0, 0)
    // gives (0, 180, 0) for left.
    if (pivot) pivot->SetRotation(FromEuler(on ? _defaultAngle : _defaultAngle + Vec3(-90, 180, 0)));
}

} // namespace brimvale
