#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ISystemComponent.h"
#include "progression/Catalogue.h"
#include "progression/items/RewardInfo.h"

namespace brimvale {

/// Finds rewards by key. An unknown key is logged.
class RewardManager final : public ISystemComponent {
public:
    void Initialize() override;
    void Dispose() override {}

    RewardInfo* GetRewardInfo(std::string_view rewardKey) const;

    /// All of them, in the order of the keys, or none.
    std::optional<std::vector<RewardInfo*>> GetRewardInfos(const std::vector<std::string>& rewardsKey) const;

private:
    Catalogue<RewardInfo> _rewards;
};

} // namespace brimvale
