#pragma once

#include <cstdint>
#include <string>

#include "core/ISaveAbleInfo.h"
#include "core/events/EventData.h"
#include "engine/base/Ref.h"
#include "progression/missions/MissionData.h"
#include "tables/rows/GoalRows.h"

namespace brimvale {

/// One of today's missions. The next daily draw destroys it.
class MissionInfo final : public Tracked, public ISaveAbleInfo<MissionInfoData> {
public:
    explicit MissionInfo(const RowMission& row) : _row(row) {}

    void Initialize();
    void Dispose();

    const RowMission& Row() const { return _row; }
    std::int64_t Progress() const { return _progress; }
    std::int64_t TargetValue() const { return _row.MissionTargetValue; }
    bool IsComplete() const { return _progress >= TargetValue(); }
    bool IsRewarded() const { return _isRewarded; }

    /// Claims a complete mission and saves at once. The caller checks that it is not yet rewarded.
    void GetReward();

    void UpdateInfo();

    void LoadData(const MissionInfoData& data) override;
    MissionInfoData GetSaveData() const override;

private:
    void OnProgress(const EventData<std::string>& event);

    const RowMission& _row;
    std::int64_t _progress = 0;
    bool _isRewarded = false;
};

} // namespace brimvale
