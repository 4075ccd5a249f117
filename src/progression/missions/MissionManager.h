#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ISaveAbleManager.h"
#include "progression/missions/MissionInfo.h"

namespace brimvale {

/// Today's missions, drawn anew whenever a day is found to have ended.
class MissionManager final : public ISaveAbleManager<MissionData> {
public:
    static constexpr int kMissionsPerDay = 3;

    void Initialize() override;
    void Dispose() override;

    const std::vector<std::unique_ptr<MissionInfo>>& ActiavteList() const { return _activateList; }

    /// Replaces the missions by a random draw, in which a row can come up more than once.
    void DailyClear();

    /// Missions that are already active stay, whatever the record says.
    void LoadUserData(const MissionData* record) override;
    MissionData SaveUserData() const override;

private:
    void OnPeriodExpired(const EventData<std::string>& period);
    MissionInfo& AddMission(const RowMission& row);

    std::vector<std::unique_ptr<MissionInfo>> _activateList;
};

} // namespace brimvale
