/*
 * Changes the speed of enemies by adding one shared status to each. Active reaches the second
 * team's characters that exist already, and a listener, kept from Initialize to Dispose, adds
 * those created while the effect runs. Both go through AddEffectTarget, whose list tells Disable
 * where to take the status off.
 */
#include "gameplay/effects/ClockEffect.h"

#include "core/events/ObjectiveEvent.h"
#include "engine/base/Log.h"
#include "gameplay/units/Character.h"
#include "gameplay/units/UnitManager.h"
#include "tables/TableConfig.h"

namespace brimvale {

void ClockEffect::Initialize(Kind kind) {
    TimedEffect::Initialize(kind);
    _durationTime = TableConfig::GetFloat(EConfig::ClockItemDuration);
    // One status serves all targets, so Disable can name the same object when it removes it.
    _effectStatus = std::make_shared<Status>(EStat::Speed, EStatOperatorType::Percentage,
                                             TableConfig::GetFloat(EConfig::ClockItemEffectPower));
    ObjectiveEvent<Character>::AddEvent(EObjectEvent::OnEnemyCreate,
                                        Bind<&ClockEffect::OnEnemyCreate>(*this));
}

void ClockEffect::Dispose() {
    ObjectiveEvent<Character>::RemoveEvent(EObjectEvent::OnEnemyCreate,
                                           Bind<&ClockEffect::OnEnemyCreate>(*this));
}

void ClockEffect::Active() {
    Begin(_durationTime);
    LogBeginning();
    for (Unit* unit : UnitManager::UnitList()) {
        auto* character = dynamic_cast<ICharacter*>(unit);
        if (character && character->Team() == ETeam::Second) AddEffectTarget(*character);
    }
}

void ClockEffect::OnEnemyCreate(const EventData<Character>& event) {
    // The listener also hears of enemies created while the effect is off, and these must keep
    // their speed.
    if (IsActive()) AddEffectTarget(*event.data);
}

void ClockEffect::AddEffectTarget(ICharacter& character) {
    StatOperator* speed = character.Stat().Item(EStat::Speed);
    // Without a speed stat the character is not listed, so Disable passes it by.
    if (!speed) return;
    const float before = speed->FinalValue();
    speed->AddStatus(_effectStatus);
    _effectCharacter.emplace_back(character);
    Log::Info("prev speed : {} -> currentSpeed : {}", before, speed->FinalValue());
}

void ClockEffect::Disable() {
    LogEnding();
    // The list is emptied here, so the next activation starts with no old targets.
    for (const auto& character : std::exchange(_effectCharacter, {})) {
        if (character) character->Stat().RemoveStatus(*_effectStatus);
    }
    TimedEffect::Disable();
}

} // namespace brimvale
