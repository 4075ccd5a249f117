/*
 * Carries out the two steps that claims share, the grant with its toast and the local save. The
 * claimant records its claim between the two calls, so that the save includes it.
 */
#include "progression/missions/Claim.h"

#include "core/GameManager.h"
#include "popups/UiRewardToast.h"
#include "progression/items/ItemManager.h"
#include "progression/items/RewardManager.h"
#include "saves/UserDataManager.h"

namespace brimvale {

bool GrantAndAnnounce(std::string_view rewardKey, bool isMissionReward) {
    const RewardInfo* reward = GameManager::Instance().RewardManager().GetRewardInfo(rewardKey);
    // An unknown key and a reward that cannot be granted end alike, without a toast.
    const auto line = reward ? reward->GetReward(isMissionReward) : std::nullopt;
    if (line) UiRewardToast::ShowPopup({*line});
    return line.has_value();
}

void SaveClaim(ISystemComponent& manager) {
    const GameManager& game = GameManager::Instance();
    game.UserDataManager().RequestLocalSave({&manager, &game.ItemManager()});
}

} // namespace brimvale
