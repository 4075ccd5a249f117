#pragma once

#include <optional>

#include "engine/base/Ref.h"
#include "popups/ToastInfo.h"
#include "tables/rows/EconomyRows.h"

namespace brimvale {

/// Something to give the player: an amount of an item, a premium pass track, or a profile upgrade.
class RewardInfo final : public Tracked {
public:
    explicit RewardInfo(const RowReward& row) : _row(row) {}

    const RowReward& Row() const { return _row; }

    /// False, and logged, when the row names an item or a pass category that does not exist.
    bool CanGrant() const;

    /// Grants it and returns the line that announces it, or does nothing if it cannot be granted.
    std::optional<ToastInfo> GetReward(bool isMissionReward) const;

    /// The icon of the rewarded item.
    const Sprite* GetIconSprite() const;

private:
    const RowReward& _row;
};

} // namespace brimvale
