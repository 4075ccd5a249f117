#pragma once

#include <cstdint>
#include <string>

#include "core/ISaveAbleInfo.h"
#include "core/events/EventData.h"
#include "engine/base/Ref.h"
#include "progression/missions/AchieveData.h"
#include "tables/rows/GoalRows.h"

namespace brimvale {

/// One achievement: a single count, claimed once for each of a rising list of targets.
class AchieveInfo final : public Tracked, public ISaveAbleInfo<AchieveInfoData> {
public:
    explicit AchieveInfo(const RowAchieve& row) : _row(row) {}

    void Initialize();
    void Dispose();

    const RowAchieve& Row() const { return _row; }
    std::int64_t Progress() const { return _progress; }

    /// Tiers claimed.
    std::int64_t RewardCount() const { return _rewardCount; }

    /// The target of the next tier to claim, or of the last one when all are claimed.
    std::int64_t GetCurrentTargetValue() const;
    std::int64_t TargetValue() const { return GetCurrentTargetValue(); }

    bool IsFinished() const;
    bool IsComplete() const { return IsFinished() || _progress >= TargetValue(); }

    /// Claims a complete tier and saves at once. The caller checks that it is not finished.
    void GetReward();

    void UpdateInfo();

    void LoadData(const AchieveInfoData& data) override;
    AchieveInfoData GetSaveData() const override;

private:
    void OnProgress(const EventData<std::string>& event);

    const RowAchieve& _row;
    std::int64_t _progress = 0;
    std::int64_t _rewardCount = 0;
};

} // namespace brimvale
