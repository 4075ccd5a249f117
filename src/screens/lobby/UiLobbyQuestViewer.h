#pragma once

#include "screens/lobby/UiGoalViewer.h"

namespace brimvale {

class Button;

/// The tab of today's missions.
class UiLobbyQuestViewer : public UiGoalViewer {
protected:
    std::size_t GoalCount() const override;
    void InitializeCell(UiGoalCell& cell, std::size_t index) override;
    void SetCellInfo(UiGoalCell& cell, std::size_t index) override;
};

/// The tab of the achievements.
class UiLobbyAchievementsViewer : public UiGoalViewer {
public:
    /// Shown with the tab; it does nothing when pressed.
    Ref<Button> btnProduct;

    void SetActivate(bool on) override;

protected:
    std::size_t GoalCount() const override;
    void InitializeCell(UiGoalCell& cell, std::size_t index) override;
    void SetCellInfo(UiGoalCell& cell, std::size_t index) override;

private:
    void Created() override;
    void Destroyed() override;
    void OnClickProduct() {}
};

} // namespace brimvale
