/*
 * Runs the clock of the stage and opens play. The game start event launches StartPlay, which after
 * its delay announces play, lets the clock run, activates the artifacts and starts the drops. Tick
 * then advances the clock and the effects and broadcasts the time. Death hands the time to the
 * main controller and stops the clock, and revival lets it go on from there.
 */
#include "gameplay/run/StageController.h"

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "engine/scene/Time.h"
#include "gameplay/effects/EffecManager.h"
#include "gameplay/run/MainController.h"
#include "gameplay/run/PlayerManager.h"
#include "gameplay/spawning/Spawner.h"
#include "gameplay/units/Player.h"
#include "progression/artifacts/ArtifactManager.h"

namespace brimvale {

namespace {

using TextEvent = ObjectiveEvent<std::string>;
using PlayerEvent = ObjectiveEvent<Player>;

} // namespace

void StageController::Initialize(brimvale::PlayerManager& playerManager) {
    TextEvent::AddEvent(EObjectEvent::OnGameStart, Bind<&StageController::OnGameStart>(*this));
    PlayerEvent::AddEvent(EObjectEvent::OnPlayerDead, Bind<&StageController::OnPlayerDead>(*this));
    PlayerEvent::AddEvent(EObjectEvent::OnPlayerRevive, Bind<&StageController::OnPlayerRevive>(*this));
    _playerManager = playerManager;
    // Has to be set before the spawner is initialized, since Spawner::Initialize reads the
    // player's object through Player().
    _player = playerManager.Owner();
    _player->Initialize();
    _player->SetTeam(ETeam::First);
    spawner->Initialize(*this);
}

void StageController::Dispose() {
    PlayerEvent::RemoveEvent(EObjectEvent::OnPlayerRevive, Bind<&StageController::OnPlayerRevive>(*this));
    PlayerEvent::RemoveEvent(EObjectEvent::OnPlayerDead, Bind<&StageController::OnPlayerDead>(*this));
    TextEvent::RemoveEvent(EObjectEvent::OnGameStart, Bind<&StageController::OnGameStart>(*this));
    // The reference can be empty, for instance if Initialize has not run.
    if (_player) _player->Dispose();
    spawner->Dispose();
}

MainController& StageController::MainController() const {
    return GameManager::Instance().MainController();
}

void StageController::Started() {
    _stageStartTime = 0;
    // Gives listeners a zero to show during the start delay, when Tick sends nothing.
    ObjectiveEvent<float>::OnEvent("StageUpdate", {_stageStartTime});
}

void StageController::Tick() {
    // Stops the effects along with the clock. The waves read StageStartTime, so they see an
    // unchanging time as well.
    if (!_isGameStart) return;
    _stageStartTime += Time::Delta();
    GameManager::Instance().EffectManager().Update(Time::Delta());
    ObjectiveEvent<float>::OnEvent("StageUpdate", {_stageStartTime});
}

Routine StageController::StartPlay(float delay) {
    // The delay is not counted as play, because the clock only advances once the flag below is
    // set.
    co_await Seconds(delay);
    TextEvent::OnEvent(EObjectEvent::OnGamePlayStart);
    _isGameStart = true;
    GameManager::Instance().ArtifactManager().Active(*_player);
    spawner->SpawnStart();
}

void StageController::OnPlayerDead() {
    // The time adds up over lives: a death at 60 seconds, a revival and another 30 seconds of play
    // report 90.
    MainController().SetFinishedTime(_stageStartTime);
    _isGameStart = false;
}

} // namespace brimvale
