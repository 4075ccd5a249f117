#pragma once

#include <optional>

#include "progression/items/RewardInfo.h"

namespace brimvale {

/// The reward of one step on one track, which is granted once.
class PassRewardInfo {
public:
    explicit PassRewardInfo(const class RewardInfo* reward) : _rewardInfo(reward) {}

    /// Null when the table names no such reward.
    const class RewardInfo* RewardInfo() const { return _rewardInfo; }
    bool IsRewarded() const { return _isRewarded; }

    /// The toast line, if anything was granted.
    std::optional<ToastInfo> GetReward();

    void LoadData(bool isReward) { _isRewarded = isReward; }

private:
    const class RewardInfo* _rewardInfo;
    bool _isRewarded = false;
};

} // namespace brimvale
