/*
 * Keeps the state of a run that its scene does not own and turns it into pay at the end. Events
 * drive it: the game start resets the revive count, death and revival switch steering off and on,
 * and the finish event runs GameFinished, which pays, clears the pickups and asks for the lobby.
 * Whether a run pays depends on the time given to SetFinishedTime, so that call has to come before
 * GameFinished.
 */
#include "gameplay/run/MainController.h"

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "core/sound/SoundManager.h"
#include "core/utility/ReviewController.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "gameplay/effects/EffecManager.h"
#include "gameplay/run/CurrentMode.h"
#include "gameplay/run/SceneController.h"
#include "gameplay/units/Player.h"
#include "progression/difficulty/GameDifficultModeManager.h"
#include "progression/items/ItemManager.h"
#include "progression/items/RewardManager.h"
#include "progression/shop/ProductManager.h"
#include "tables/TableConfig.h"

namespace brimvale {

namespace {

using TextEvent = ObjectiveEvent<std::string>;
using PlayerEvent = ObjectiveEvent<Player>;

// A key for which no item is found pays nothing and leaves no message.
void Pay(std::string_view key, std::int64_t amount) {
    if (Item* item = GameManager::Instance().ItemManager().GetItem(key)) item->AddValue(amount);
}

/// Has the registry activate each effect that an "Effect" product grants, and then takes one more step on it.
void WithProductEffects(void (IEffectBase::*step)()) {
    GameManager& game = GameManager::Instance();
    for (const ProductInfo* product : game.ProductManager().List()) {
        if (product->Row().ProductType != "Effect") continue;
        const auto rewards = game.RewardManager().GetRewardInfos(product->Row().RewardKey);
        if (!rewards) continue;
        for (const RewardInfo* reward : *rewards) {
            // The reward's key doubles as the name of an effect. A key that names none, or an
            // effect for which the registry returns null, is passed over and the walk goes on.
            const auto kind = ParseEnum<EEffectFunction>(reward->Row().RewardKey);
            if (IEffectBase* effect = kind ? game.EffectManager().ActiavteProduct(*kind) : nullptr)
                (effect->*step)();
        }
    }
}

} // namespace

void MainController::Initialize() {
    TextEvent::AddEvent(EObjectEvent::OnGameStart, Bind<&MainController::OnGameStart>(*this));
    TextEvent::AddEvent(EObjectEvent::OnGameFinished, Bind<&MainController::OnGameFinished>(*this));
    PlayerEvent::AddEvent(EObjectEvent::OnPlayerRevive, Bind<&MainController::OnPlayerRevive>(*this));
    PlayerEvent::AddEvent(EObjectEvent::OnPlayerDead, Bind<&MainController::OnPlayerDead>(*this));
    TextEvent::AddEvent(EObjectEvent::OnGamePlayStart, Bind<&MainController::OnGamePlayStart>(*this));
    _isInitialized = true;
}

// Each removal repeats the event and the handler of its partner in Initialize, so a handler added
// there needs its counterpart here.
void MainController::Dispose() {
    TextEvent::RemoveEvent(EObjectEvent::OnGameStart, Bind<&MainController::OnGameStart>(*this));
    TextEvent::RemoveEvent(EObjectEvent::OnGameFinished, Bind<&MainController::OnGameFinished>(*this));
    PlayerEvent::RemoveEvent(EObjectEvent::OnPlayerRevive, Bind<&MainController::OnPlayerRevive>(*this));
    PlayerEvent::RemoveEvent(EObjectEvent::OnPlayerDead, Bind<&MainController::OnPlayerDead>(*this));
    TextEvent::RemoveEvent(EObjectEvent::OnGamePlayStart, Bind<&MainController::OnGamePlayStart>(*this));
    _isGameStart = false;
}

// Gold and gems are not reset here, since GameFinished zeroes them. Steering stays as it is until
// OnGamePlayStart arrives.
void MainController::GameStart() {
    _reviveCount = 0;
    _isGameStart = true;
}

void MainController::OnPlayerDead() {
    _isEnableController = false;
    SoundManager::ActiveVibrate();
}

void MainController::OnPlayerRevive() {
    _isEnableController = true;
    ++_reviveCount;
}

int MainController::MaxReviveCount() const {
    return TableConfig::GetInt(EConfig::PlayerMaxReviveCount);
}

// Raises the event on each call, even for an unchanged value. SetSubScore raises the same one, so
// a listener cannot tell from its name which of the two moved.
void MainController::SetScore(float score) {
    _score = score;
    Log::Info("gold:{}", _score);
    ObjectiveEvent<MainController>::OnEvent("OnScoreUpdate", {this});
}

void MainController::SetSubScore(float subScore) {
    _subScore = subScore;
    ObjectiveEvent<MainController>::OnEvent("OnScoreUpdate", {this});
}

void MainController::SetFinishedTime(float time) {
    _playerTime = time;
    // The record and the mission progress get whole seconds, with halves going to the even number:
    // 92.5 gives 92 and 93.5 gives 94. The mission test uses the unrounded time, so 299.6 counts
    // as 300 here but does not complete a mission of 300 seconds.
    const auto score = static_cast<int>(RoundHalfToEven(time));
    GameManager::Instance().GameDifficultModeManager().SetMaxScore(score);
    TextEvent::OnEvent(EObjectEvent::MissionProgress, {"SurviveTime", score});
}

float MainController::GetMissionTime() const {
    return CurrentMode().MissionTime;
}

// Reaching the mission time exactly is enough. A grade of 0 fails however long the run lasted,
// which also withholds the gems.
bool MainController::IsMissionComplete() const {
    return _rewardGrade != 0 && _playerTime >= GetMissionTime();
}

std::int64_t MainController::GetRewardValue() const {
    // The product is rounded, not the gold alone: grade 1.5 with 35 gold is 52.5 and pays 52. The
    // grade does not multiply the gems.
    return IsMissionComplete() ? RoundHalfToEven(_rewardGrade * _score) : 0;
}

std::int64_t MainController::GetSubScore() const {
    return IsMissionComplete() ? RoundHalfToEven(_subScore) : 0;
}

void MainController::GameFinished() {
    TextEvent::OnEvent(EObjectEvent::MissionProgress, {"PlayAttempt"});
    _isGameStart = false;
    // Both payments read the pickups, so they must come before the zeroing below. The fields are
    // then set directly, which raises no "OnScoreUpdate".
    Pay("gold", GetRewardValue());
    Pay("gem", GetSubScore());
    _score = 0;
    _subScore = 0;
    SceneController::LoadScene("Lobby");
    ReviewController::Instance().OnProgress();
}

void MainController::ProductEffectActiavte() {
    WithProductEffects(&IEffectBase::Active);
}

void MainController::ProductEffectDispose() {
    WithProductEffects(&IEffectBase::Disable);
}

} // namespace brimvale
