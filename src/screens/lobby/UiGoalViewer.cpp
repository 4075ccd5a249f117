/*
 * Keeps one cell for each goal that the derived viewer counts, and rebinds the cells by index at
 * each redraw.
 */
#include "screens/lobby/UiGoalViewer.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Toggle.h"
#include "screens/lobby/UiGoalCell.h"

namespace brimvale {

void UiGoalViewer::CreateNewCell() {
    // Starting at the number of existing cells adds just the missing ones: with 3 cells and 5
    // goals it makes 3 and 4. With fewer goals than cells it does nothing.
    for (std::size_t index = _list.size(); index < GoalCount(); ++index) {
        auto& cell = Instantiate(cellTemplate, &*content).Require<UiGoalCell>();
        InitializeCell(cell, index);
        _list.emplace_back(cell);
        cell.Object().SetActive(true);
    }
}

void UiGoalViewer::UpdateUi() {
    const std::size_t count = GoalCount();
    if (_list.size() != count) CreateNewCell();
    for (std::size_t index = 0; index < _list.size(); ++index) {
        UiGoalCell& cell = *_list[index];
        const bool shown = index < count;
        cell.Object().SetActive(shown);
        if (shown) SetCellInfo(cell, index);
    }
    if (goEmpty) goEmpty->SetActive(count == 0);
}

void UiGoalViewer::SetActivate(bool on) {
    goInfo->SetActive(on);
    toggle->SetIsOn(on);
    UpdateUi();
}

} // namespace brimvale
