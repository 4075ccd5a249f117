#pragma once

#include <optional>
#include <string>

#include "core/events/EventData.h"
#include "progression/pass/PassCategoryInfo.h"
#include "progression/pass/PassRewardInfo.h"
#include "tables/rows/GoalRows.h"

namespace brimvale {

/// One step of the pass, completed for good by the first run that lasts its time.
class PassInfo final : public Tracked, public ISaveAbleInfo<PassInfoData> {
public:
    PassInfo(const RowPass& row, PassCategoryInfo& category);

    void Initialize();
    void Dispose();

    const RowPass& Row() const { return _row; }
    PassCategoryInfo& CategoryInfo() const { return _categoryInfo; }
    const PassRewardInfo& NormalRewardInfo() const { return _normalRewardInfo; }
    const PassRewardInfo& PremiumRewardInfo() const { return _premiumRewardInfo; }
    bool IsComplete() const { return _isComplete; }

    /// Seconds of the last run counted.
    float Progress() const { return _progress; }

    /// Claims one track; the toast line, if anything was granted.
    std::optional<ToastInfo> GetReward(bool isPremium);

    void LoadData(const PassInfoData& data) override;
    PassInfoData GetSaveData() const override;

private:
    void OnProgressUpdate(const EventData<std::string>& event);

    const RowPass& _row;
    PassCategoryInfo& _categoryInfo;
    PassRewardInfo _normalRewardInfo;
    PassRewardInfo _premiumRewardInfo;
    bool _isComplete = false;
    float _progress = 0;
};

} // namespace brimvale
