/*
 * Polls the play-time rewards each frame for the countdown and the button's state, and opens the
 * reward popup on a click.
 */
#include "screens/lobby/UiBtnLobbyPlayTimeReward.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "popups/UiDepthManager.h"
#include "popups/UiSystemTextPopup.h"
#include "screens/lobby/LobbyState.h"

namespace brimvale {

void UiBtnLobbyPlayTimeReward::Created() {
    btnShow->onClick.Add(Bind<&UiBtnLobbyPlayTimeReward::OnClickShow>(*this));
}

void UiBtnLobbyPlayTimeReward::Tick() {
    const PlayTimeRewardSystem& rewards = PlayTimeRewards();
    const bool isDue = rewards.IsEnableReward();
    // Zeros stand for two cases, a reward that is due and no more to earn; only the first enables
    // the button.
    tmpProgressTime->text = isDue || rewards.IsRewardMax() ? "00:00" : rewards.ProgressTimeToString();
    btnShow->SetInteractable(isDue);
}

void UiBtnLobbyPlayTimeReward::OnClickShow() {
    // Asked again, as the button's state dates from the last tick.
    if (PlayTimeRewards().IsEnableReward()) {
        UiDepthManager::ShowPopup("LobbyPopupOffline");
    } else {
        UiSystemTextPopup::ShowPopup(UiSystemTextPopup::kNotice, ETextKey::Daily_PlayTime_Faile);
    }
}

} // namespace brimvale
