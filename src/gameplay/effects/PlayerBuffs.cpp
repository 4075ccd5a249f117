/*
 * Fills in the steps that PlayerBuffBase leaves open: Apply changes the player or reports that it
 * cannot, and Undo takes the change back. A stat buff shares one status object with the player's
 * stats, while the stamina and shield buffs set values on the player directly. The shield also
 * listens for hits from its beginning to its ending, so that running out of charges can end it
 * early.
 */
#include "gameplay/effects/PlayerBuffs.h"

#include "core/events/ObjectiveEvent.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/effects/EffectAnimationObject.h"
#include "gameplay/stats/StatusSystem.h"
#include "tables/TableConfig.h"

namespace brimvale {

void StatBuff::Initialize(Kind kind) {
    PlayerBuffBase::Initialize(kind);
    // The power is read from the table here; until then the status holds the constructor's 0.
    _effectStatus->SetValue(TableConfig::GetFloat(_powerKey));
}

bool StatBuff::Apply(IPlayer& target) {
    StatOperator* stat = target.Stat().Item(_effectStatus->Type());
    if (stat) stat->AddStatus(_effectStatus);
    return stat != nullptr;
}

void StatBuff::Undo(IPlayer& target) {
    target.Stat().RemoveStatus(*_effectStatus);
}

bool HeartEffect::Apply(IPlayer& target) {
    if (!target.Stat().Item(EStat::Stamina)) return false;
    target.SetUnLimitedStamina(true);
    return true;
}

bool ShieldEffect::Apply(IPlayer& target) {
    // Adds to the charges already there: activating again at 1 gives 2.
    target.SetShield(static_cast<float>(target.ShieldValue() + 1));
    _effect = EffectAnimationObject::Show("F_Shield", Duration());
    _effect->Object().SetParent(&target.Transform());
    _effect->Object().SetPosition(target.Transform().Position());
    return true;
}

void ShieldEffect::OnBeginning() {
    ObjectiveEvent<IShieldAble>::AddEvent(EObjectEvent::OnHitShield,
                                          Bind<&ShieldEffect::OnActivateShield>(*this));
}

void ShieldEffect::OnEnding() {
    LogEnding();
    if (_effect) _effect->Object().Destroy();
    ObjectiveEvent<IShieldAble>::RemoveEvent(EObjectEvent::OnHitShield,
                                             Bind<&ShieldEffect::OnActivateShield>(*this));
}

void ShieldEffect::OnActivateShield(const EventData<IShieldAble>& event) {
    // With a charge left the effect goes on; at 0 it ends before its time.
    if (event.data->ShieldValue() <= 0) Disable();
}

} // namespace brimvale
