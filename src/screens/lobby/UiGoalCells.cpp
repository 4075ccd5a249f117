/*
 * Turns missions and achievements into the Look that the shared cell draws, and claims their
 * rewards. Both kinds work alike: Initialize keeps the viewer and calls SetInfo, which binds the
 * goal and redraws, and OnReward claims and then redraws from the goal's new state.
 */
#include "core/GameManager.h"
#include "progression/profile/UserProfileInfoManager.h"
#include "screens/lobby/UiAchieveCell.h"
#include "screens/lobby/UiLobbyQuestViewer.h"
#include "screens/lobby/UiQuestCell.h"

namespace brimvale {

void UiQuestCell::Initialize(UiLobbyQuestViewer& parant, brimvale::MissionInfo& info) {
    Parant = parant;
    SetInfo(info);
}

void UiQuestCell::SetInfo(brimvale::MissionInfo& info) {
    MissionInfo = info;
    UpdateUi();
}

void UiQuestCell::UpdateUi() {
    if (!MissionInfo) return;
    const RowMission& row = MissionInfo->Row();
    const bool isUpgraded = GameManager::Instance().UserProfileInfoManager().IsQuestUpgrade();
    // Claimable means complete but not yet rewarded. The upgrade's factor is applied here to the
    // amount shown: a reward of 50 reads x150.
    Show({row.Desc, row.MissionTargetValue, MissionInfo->IsComplete() && !MissionInfo->IsRewarded(),
          MissionInfo->IsRewarded(), row.MissionThumnail, row.MissionRewardValue * (isUpgraded ? 3 : 1)});
}

void UiQuestCell::OnReward() {
    if (MissionInfo) MissionInfo->GetReward();
    UpdateUi();
}

void UiAchieveCell::Initialize(UiLobbyAchievementsViewer& parant, brimvale::AchieveInfo& info) {
    Parant = parant;
    SetInfo(info);
}

void UiAchieveCell::SetInfo(brimvale::AchieveInfo& info) {
    AchieveInfo = info;
    UpdateUi();
}

void UiAchieveCell::UpdateUi() {
    if (!AchieveInfo) return;
    const RowAchieve& row = AchieveInfo->Row();
    // The target comes from the info object, not from the row as it does for a mission.
    Show({row.Desc, AchieveInfo->TargetValue(), AchieveInfo->IsComplete() && !AchieveInfo->IsFinished(),
          AchieveInfo->IsFinished(), row.AchieveThumnail, row.AchieveRewardValue});
}

void UiAchieveCell::OnReward() {
    if (AchieveInfo) AchieveInfo->GetReward();
    UpdateUi();
}

} // namespace brimvale
