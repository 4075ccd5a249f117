/*
 * Fills the popup from the play-time reward system when it is enabled, and claims the reward on a
 * click. Both paths can put out the daily login red dot: Enabled when there is a reward to show,
 * the click when the claim succeeds.
 */
#include "screens/lobby/UiLobbyPlayTime.h"

#include <fmt/core.h>

#include "core/events/EReddotKey.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeManager.h"
#include "localization/LocalizeText.h"
#include "progression/items/ItemManager.h"
#include "screens/lobby/LobbyState.h"

namespace brimvale {
namespace {

void PutOutRedDot() {
    ObjectiveEvent<EReddotKey>::OnEvent(EObjectEvent::OnDisableReddot, {EReddotKey::DailyLoginBonus});
}

} // namespace

void UiLobbyPlayTime::Created() {
    btnClose->onClick.Add(Bind<&UiLobbyPlayTime::Close>(*this));
    btnGetReward->onClick.Add(Bind<&UiLobbyPlayTime::OnClickGetReward>(*this));
}

void UiLobbyPlayTime::Enabled() {
    const PlayTimeRewardSystem& rewards = PlayTimeRewards();
    const std::optional<ItemInfo> reward = rewards.TryGetRewardInfo();
    // Without a reward the texts and pictures stay as they were, and the red dot is left alone.
    if (!reward) return;

    PutOutRedDot();
    goGold->SetActive(reward->Key == "gold");
    // There are two pictures only, so a key other than "gold" shows the gem.
    goGem->SetActive(reward->Key != "gold");
    if (const Item* item = GameManager::Instance().ItemManager().GetItem(reward->Key)) {
        tmpDesc->text = fmt::format("{} {}", LocalizeManager::GetLocalize(item->Name()), reward->Value);
    }
    const int most = rewards.MaxRewardCount();
    // Remaining over maximum: a maximum of 5 and a count of 2 read "3/5".
    localizeRemainReward->SetParams({fmt::format("{}/{}", most - rewards.RewardCount(), most)});
}

void UiLobbyPlayTime::OnClickGetReward() {
    if (PlayTimeRewards().TryGetReward()) PutOutRedDot();
    Close();
}

} // namespace brimvale
