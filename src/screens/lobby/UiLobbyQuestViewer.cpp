/*
 * Supplies the goal viewer base with its two sources, the active missions and the achievements.
 * Both viewers answer the same three questions: how many goals there are, how to set up a cell,
 * and how to give a cell the goal at an index. That index is a position in the manager's list, so
 * the count and the lookups must use the same list.
 */
#include "screens/lobby/UiLobbyQuestViewer.h"

#include "core/GameManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "progression/missions/AchieveManager.h"
#include "progression/missions/MissionManager.h"
#include "screens/lobby/UiAchieveCell.h"
#include "screens/lobby/UiQuestCell.h"

namespace brimvale {
namespace {

// The list owns the mission, so the reference lasts only as long as the manager keeps it there.
MissionInfo& MissionAt(std::size_t index) {
    return *GameManager::Instance().MissionManager().ActiavteList().at(index);
}

AchieveInfo& AchievementAt(std::size_t index) {
    return *GameManager::Instance().AchieveManager().List().at(index);
}

} // namespace

std::size_t UiLobbyQuestViewer::GoalCount() const {
    return GameManager::Instance().MissionManager().ActiavteList().size();
}

void UiLobbyQuestViewer::InitializeCell(UiGoalCell& cell, std::size_t index) {
    // The same mission can be drawn twice, so cells are told apart by their place.
    cell.Object().SetName("Quest" + std::to_string(index + 1));
    // The cast is unchecked: this viewer's cells must really be UiQuestCell objects.
    static_cast<UiQuestCell&>(cell).Initialize(*this, MissionAt(index));
}

void UiLobbyQuestViewer::SetCellInfo(UiGoalCell& cell, std::size_t index) {
    static_cast<UiQuestCell&>(cell).SetInfo(MissionAt(index));
}

void UiLobbyAchievementsViewer::Created() {
    btnProduct->onClick.Add(Bind<&UiLobbyAchievementsViewer::OnClickProduct>(*this));
    // This override hides the base's Created, so the base setup has to be called by hand.
    UiGoalViewer::Created();
}

void UiLobbyAchievementsViewer::Destroyed() {
    btnProduct->onClick.Remove(Bind<&UiLobbyAchievementsViewer::OnClickProduct>(*this));
}

void UiLobbyAchievementsViewer::SetActivate(bool on) {
    goInfo->SetActive(on);
    toggle->SetIsOn(on);
    btnProduct->Object().SetActive(on);
    // Redraws when the tab is turned off as well as on.
    UpdateUi();
}

std::size_t UiLobbyAchievementsViewer::GoalCount() const {
    return GameManager::Instance().AchieveManager().List().size();
}

void UiLobbyAchievementsViewer::InitializeCell(UiGoalCell& cell, std::size_t index) {
    AchieveInfo& achievement = AchievementAt(index);
    // Achievements are named by their row key, not by their place as missions are.
    cell.Object().SetName(achievement.Row().Key);
    static_cast<UiAchieveCell&>(cell).Initialize(*this, achievement);
}

void UiLobbyAchievementsViewer::SetCellInfo(UiGoalCell& cell, std::size_t index) {
    static_cast<UiAchieveCell&>(cell).SetInfo(AchievementAt(index));
}

} // namespace brimvale
