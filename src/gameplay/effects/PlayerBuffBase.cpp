/*
 * Runs a timed buff on a player of the first team. Active works out the duration from the table
 * value and the enhancers, begins, and attaches the buff, while Disable detaches it.
 * AddEffectTarget and DisposeTargetEffect keep Apply and Undo in step with the target list and the
 * callbacks, through which both death and destruction lead to OnTargetDead.
 */
#include "gameplay/effects/PlayerBuffBase.h"

#include <algorithm>

#include "gameplay/units/Unit.h"
#include "gameplay/units/UnitManager.h"
#include "tables/TableConfig.h"

namespace brimvale {

namespace {

// type_identity_t lets the list alone decide T. The enhancer list makes T const, but the argument
// would suggest a T without const, and deduction would fail.
template <class T>
void RemoveFirst(std::vector<Ref<T>>& list, const std::type_identity_t<T>& item) {
    if (const auto found = std::ranges::find(list, &item, &Ref<T>::Get); found != list.end())
        list.erase(found);
}

} // namespace

void PlayerBuffBase::Initialize(Kind kind) {
    TimedEffect::Initialize(kind);
    _pure = TableConfig::GetFloat(_durationKey);
}

void PlayerBuffBase::ApplyEnhancement(const IEffectEnhancer& enhancer) {
    _enhancers.emplace_back(enhancer);
}

void PlayerBuffBase::DisposeEnhancement(const IEffectEnhancer& enhancer) {
    RemoveFirst(_enhancers, enhancer);
}

float PlayerBuffBase::GetFianlValue() {
    // Summed afresh for each activation, or the previous sums would count again.
    _enhancement = {};
    for (const auto& enhancer : _enhancers) {
        if (enhancer) _enhancement.Add(enhancer->eStatOperator(), enhancer->EnhancedValue());
    }
    return _enhancement.AppliedTo(_pure);
}

void PlayerBuffBase::Active() {
    Begin(GetFianlValue());
    OnBeginning();
    if (auto* player = dynamic_cast<IPlayer*>(UnitManager::FirstOf(ETeam::First))) AddEffectTarget(*player);
}

void PlayerBuffBase::Disable() {
    OnEnding();
    DisposeAllEffect();
    TimedEffect::Disable();
}

void PlayerBuffBase::AddEffectTarget(IPlayer& target) {
    // A target that Apply turns down gets neither a list entry nor callbacks, so Disable leaves it
    // alone.
    if (!Apply(target)) return;
    _effectCharacter.emplace_back(target);
    AddBuffCallback(target);
}

void PlayerBuffBase::DisposeTargetEffect(IPlayer& target) {
    Undo(target);
    RemoveFirst(_effectCharacter, target);
    DisposeBuffCallback(target);
}

void PlayerBuffBase::DisposeAllEffect() {
    // The list is swapped out first, because DisposeTargetEffect erases from it and would
    // invalidate a loop running over it.
    for (const auto& target : std::exchange(_effectCharacter, {})) {
        if (!target) continue;
        OnClearing();
        DisposeTargetEffect(*target);
    }
}

void PlayerBuffBase::AddBuffCallback(IPlayer& target) {
    target.onDead.Add(Bind<&PlayerBuffBase::OnDeath>(*this));
    // A failed cast to a reference throws std::bad_cast, so a player that takes a buff must also
    // implement IUseObjectCallback.
    dynamic_cast<IUseObjectCallback&>(target).callbackDestroy.Add(
        Bind<&PlayerBuffBase::OnDestruction>(*this));
}

void PlayerBuffBase::DisposeBuffCallback(IPlayer& target) {
    target.onDead.Remove(Bind<&PlayerBuffBase::OnDeath>(*this));
    dynamic_cast<IUseObjectCallback&>(target).callbackDestroy.Remove(
        Bind<&PlayerBuffBase::OnDestruction>(*this));
}

void PlayerBuffBase::OnDeath(IDeadAble& target) {
    OnTargetDead(dynamic_cast<IPlayer&>(target));
}

void PlayerBuffBase::OnDestruction(Unit& target) {
    OnTargetDead(dynamic_cast<IPlayer&>(target));
}

} // namespace brimvale
