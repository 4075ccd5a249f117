#pragma once

#include "progression/missions/AchieveInfo.h"
#include "screens/lobby/UiGoalCell.h"

namespace brimvale {

class UiLobbyAchievementsViewer;

/// One achievement, with the claim of its current tier.
class UiAchieveCell : public UiGoalCell {
public:
    Ref<brimvale::AchieveInfo> AchieveInfo;
    Ref<UiLobbyAchievementsViewer> Parant;

    void Initialize(UiLobbyAchievementsViewer& parant, brimvale::AchieveInfo& info);
    void SetInfo(brimvale::AchieveInfo& info);
    void UpdateUi() override;

private:
    void OnReward() override;
};

} // namespace brimvale
