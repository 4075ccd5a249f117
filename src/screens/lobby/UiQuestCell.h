/*
 * Declares the goal cell for missions, which keeps its mission and viewer and overrides the redraw
 * and reward hooks of UiGoalCell.
 */
#pragma once

#include "progression/missions/MissionInfo.h"
#include "screens/lobby/UiGoalCell.h"

namespace brimvale {

class UiLobbyQuestViewer;

/// One of today's missions, with its claim.
class UiQuestCell : public UiGoalCell {
public:
    // The member hides its type's name, hence the brimvale:: qualifier.
    Ref<brimvale::MissionInfo> MissionInfo;
    Ref<UiLobbyQuestViewer> Parant;

    void Initialize(UiLobbyQuestViewer& parant, brimvale::MissionInfo& info);
    void SetInfo(brimvale::MissionInfo& info);
    void UpdateUi() override;

private:
    void OnReward() override;
};

} // namespace brimvale
