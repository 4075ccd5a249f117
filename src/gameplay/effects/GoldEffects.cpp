/*
 * Pays gold into the run through AddScore. GoldRegenEffect counts the time while it is active and
 * pays at intervals, whereas the other two pay when OnGamePlayFinished arrives between their
 * Active and Disable.
 */
#include "gameplay/effects/GoldEffects.h"

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "engine/base/Log.h"
#include "gameplay/run/MainController.h"
#include "gameplay/units/Player.h"

namespace brimvale {

namespace {

using PlayerEvent = ObjectiveEvent<Player>;

void AddGold(float amount) {
    GameManager::Instance().MainController().AddScore(amount);
}

} // namespace

void GoldRegenEffect::Active() {
    ArtifactBase::Active();
    // Activating again starts a new interval, and the time gathered towards the next payment is
    // dropped.
    _progressTime = 0;
    _nextTime = _intervalTime;
    _count = 0;
}

void GoldRegenEffect::UpdateEffect(float delta) {
    if (!IsActivate()) return;
    _progressTime += delta;
    // One call pays at most once. A step from 0 to 25 seconds pays and moves the next time to 20,
    // so the second payment comes with the following call.
    if (_nextTime < _progressTime) {
        _nextTime += _intervalTime;
        AddGold(Value());
        _count += Value();
        Log::Info("패시브로 얻은 골드 {}", _count);
    }
}

// Works through its listener alone: the base method is not called, so IsActive stays false.
void FinishBonusEffect::Active() {
    PlayerEvent::AddEvent(EObjectEvent::OnGamePlayFinished,
                          Bind<&FinishBonusEffect::OnGamePlayFinished>(*this));
}

void FinishBonusEffect::Disable() {
    PlayerEvent::RemoveEvent(EObjectEvent::OnGamePlayFinished,
                             Bind<&FinishBonusEffect::OnGamePlayFinished>(*this));
}

void FinishBonusEffect::OnGamePlayFinished() {
    AddGold(Value());
}

void GoldBonusEffect::Active() {
    PlayerEvent::AddEvent(EObjectEvent::OnGamePlayFinished,
                          Bind<&GoldBonusEffect::OnGamePlayFinished>(*this));
}

void GoldBonusEffect::Disable() {
    PlayerEvent::RemoveEvent(EObjectEvent::OnGamePlayFinished,
                             Bind<&GoldBonusEffect::OnGamePlayFinished>(*this));
}

void GoldBonusEffect::OnGamePlayFinished() {
    AddGold(1);
}

} // namespace brimvale
