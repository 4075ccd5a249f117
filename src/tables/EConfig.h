#pragma once

#include "engine/base/Enum.h"

namespace brimvale {

/// The keys of the configuration table. data/README.md gives the meaning and unit of each.
BRIMVALE_ENUM(EConfig, ClockItemDuration, ClockItemEffectPower, ThunderDuration, ThunderPower, SheldDuration,
              MagnaticDuration, MagnaticPower, HeartStaminaDuration, BoomRange, PlayerMaxReviveCount, MapSize,
              DailyGemCount, DailyArtifactGoldCount, DailyArtifactGold, DailyArtifactAdsCount,
              ArtifactUpgradeDefault, ArtifactUpgradeGrowthRate, ArtifactDefaultNeedExp,
              ArtifactDefaultGrowthExp, DailyPlayTimeRewardCount, DailyPlayTimeReward,
              DailyPlayTimeRewardValue, DailyNeedPlayTime)

} // namespace brimvale
