/*
 * Fills the result screen from the run's controller and the player's stage, and handles its two
 * ways out. Initialize must come before UpdateUi and Revive, as both go through the stored player
 * manager. Being enabled requests time 0 and being disabled cancels it, so hiding the object after
 * a revive is also what lets time run again.
 */
#include "screens/arena/UiResult.h"

#include <fmt/core.h>

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "engine/base/Numbers.h"
#include "engine/ui/Text.h"
#include "gameplay/run/MainController.h"
#include "gameplay/run/PlayerManager.h"
#include "gameplay/run/StageController.h"
#include "gameplay/run/TimeConroller.h"
#include "gameplay/units/Player.h"
#include "localization/LocalizeText.h"
#include "online/AdManager.h"
#include "progression/difficulty/GameDifficultModeManager.h"
#include "tables/TableConfig.h"

namespace brimvale {

void UiResult::Initialize(PlayerManager& user) {
    _user = user;
}

void UiResult::Enabled() {
    GameManager::Instance().TimeConroller().Request(*this, 0);
}

void UiResult::Disabled() {
    GameManager::Instance().TimeConroller().CancleRequest(*this);
}

void UiResult::UpdateUi() {
    const GameManager& game = GameManager::Instance();
    const MainController& run = game.MainController();

    // With a reward grade of 0 the title is hidden, though its text is still set.
    localizeTitle->Object().SetActive(run.RewardGrade() != 0);
    localizeTitle->SetLocalizeInfo(
        run.IsMissionComplete() ? ETextKey::Time_Mission_Clear : ETextKey::Time_Mission_Fail,
        {FormatNumber(run.GetMissionTime())});
    // Shown with exactly two decimals, so 83.5 reads 83.50.
    const float survived = _user->stageController->StageStartTime();
    localizeSurviveTime->SetLocalizeInfo(ETextKey::T_Sec,
                                         {FormatNumber(survived, {.minDecimals = 2, .maxDecimals = 2})});

    tmpResultBonus->text = "x" + FormatNumber(run.RewardGrade());
    tmpResult->text = fmt::format("{}G", run.GetRewardValue());
    tmpSubScore->text = std::to_string(run.GetSubScore());
    tmpReviveCount->text = fmt::format("{}/{}", run.EnableReviveCount(), run.MaxReviveCount());
    tmpDifficult->text =
        TableConfig::GetString(EnumName(game.GameDifficultModeManager().CurrentMainDifficulty()));
}

void UiResult::OnClickRetry() {
    // Checked before the ad, so that nobody watches one without a revive to gain.
    if (!GameManager::Instance().MainController().IsEnableRevive()) return;
    AdManager::ShowRewardedAd(Delegate<>(Bind<&UiResult::Revive>(*this)));
}

void UiResult::Revive() {
    // Runs as the ad's callback. If the revive is refused, the screen stays open and time stays
    // stopped.
    if (_user->Owner()->TryRevive()) Object().SetActive(false);
}

void UiResult::OnClickFinished() {
    ObjectiveEvent<std::string>::OnEvent(EObjectEvent::OnGameFinished);
}

} // namespace brimvale
