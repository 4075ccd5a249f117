#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ISaveAbleInfo.h"
#include "core/ISystemComponent.h"
#include "core/events/EventData.h"
#include "progression/profile/UserProfileData.h"

namespace brimvale {

/// An amount of the item with that key.
struct ItemInfo {
    std::string Key;
    std::int64_t Value = 0;
};

/// A few gifts a day, each after a stretch of real play time. The wait carries on across restarts.
class PlayTimeRewardSystem final : public ISystemComponent, public ISaveAbleInfo<PlayTimeRewardData> {
public:
    void Initialize() override;
    void Dispose() override;

    /// When the next reward can be claimed, on the clock of Time::RealNow.
    float TargetTime() const { return _targetTime; }

    /// The wait that is left, as minutes and seconds: "04:07".
    std::string ProgressTimeToString() const;
    void RestartTimer();

    /// Rewards claimed today.
    int RewardCount() const { return _rewardCount; }
    int MaxRewardCount() const;
    bool IsRewardMax() const { return _rewardCount >= MaxRewardCount(); }

    /// Lights the red dot each time that it is true.
    bool IsEnableReward() const;

    /// The reward that can be claimed now.
    std::optional<ItemInfo> TryGetRewardInfo() const;
    bool TryGetReward();

    void LoadData(const PlayTimeRewardData& data) override;
    PlayTimeRewardData GetSaveData() const override;

private:
    void OnTimePeriod(const EventData<std::string>& period);

    /// Starts the wait for the reward that follows so many, with some seconds of it already over.
    void BeginWait(int rewardCount, float waited = 0);

    float _targetTime = 0;
    int _rewardCount = 0;
    std::vector<ItemInfo> _rewardInfos;
    bool _awaitsNewDay = true; // after one daily reset, another counts only once a reward has been claimed
};

} // namespace brimvale
