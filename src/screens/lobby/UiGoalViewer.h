#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace brimvale {

class Toggle;
class UiGoalCell;

/// One tab of the quest panel: a cell for each goal. Cells are only ever added; surplus ones are hidden.
class UiGoalViewer : public Component {
public:
    /// The template of a cell, created under `content`.
    std::string cellTemplate;
    Ref<SceneObject> content;
    Ref<SceneObject> goInfo;
    Ref<Toggle> toggle;

    /// Shown while there is no goal; may be absent.
    Ref<SceneObject> goEmpty;

    void CreateNewCell();
    void UpdateUi();
    virtual void SetActivate(bool on);

protected:
    void Created() override { CreateNewCell(); }

    virtual std::size_t GoalCount() const = 0;
    /// Binds a new cell to the goal at that index and draws it.
    virtual void InitializeCell(UiGoalCell& cell, std::size_t index) = 0;
    virtual void SetCellInfo(UiGoalCell& cell, std::size_t index) = 0;

    std::vector<Ref<UiGoalCell>> _list;
};

} // namespace brimvale
