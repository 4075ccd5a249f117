#pragma once

#include <string_view>

// What the claim of a mission and that of an achievement share.
namespace brimvale {

class ISystemComponent;

/// Grants the reward and shows its toast. False, and logged, when the tables give nothing to grant.
bool GrantAndAnnounce(std::string_view rewardKey, bool isMissionReward);

/// Saves the manager together with the items, so that a restart neither loses the reward nor repeats it.
void SaveClaim(ISystemComponent& manager);

} // namespace brimvale
