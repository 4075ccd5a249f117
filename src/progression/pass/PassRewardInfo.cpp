/*
 * Passes a claim on to the reward and marks it as taken only if a toast line comes back, so a
 * claim that grants nothing can be tried again.
 */
#include "progression/pass/PassRewardInfo.h"

namespace brimvale {

std::optional<ToastInfo> PassRewardInfo::GetReward() {
    if (_isRewarded || !_rewardInfo) return std::nullopt;
    std::optional<ToastInfo> line = _rewardInfo->GetReward(false);
    _isRewarded = line.has_value();
    return line;
}

} // namespace brimvale
