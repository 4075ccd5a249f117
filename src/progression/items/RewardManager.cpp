/*
 * Holds one RewardInfo for each row of the reward table and finds them by key, singly or as a
 * complete set.
 */
#include "progression/items/RewardManager.h"

#include "engine/base/Log.h"
#include "tables/Tables.h"

namespace brimvale {

void RewardManager::Initialize() {
    for (const RowReward& row : Tables::Reward()) _rewards.Add(row.Key, row);
    _isInitialized = true;
}

RewardInfo* RewardManager::GetRewardInfo(std::string_view rewardKey) const {
    RewardInfo* reward = _rewards.Find(rewardKey);
    if (!reward) Log::Error("해당하는 키가 없음 {}", rewardKey);
    return reward;
}

std::optional<std::vector<RewardInfo*>> RewardManager::GetRewardInfos(
    const std::vector<std::string>& rewardsKey) const {
    std::vector<RewardInfo*> rewards;
    for (const std::string& key : rewardsKey) {
        // The loop goes on after an unknown key, so that each one is logged.
        if (RewardInfo* reward = GetRewardInfo(key)) rewards.push_back(reward);
    }
    // Three keys with one unknown give two rewards, and so no result. An empty list of keys gives
    // an empty vector.
    if (rewards.size() == rewardsKey.size()) return rewards;

    Log::Error("리워드 키값이 올바르지 않음");
    return std::nullopt;
}

} // namespace brimvale
