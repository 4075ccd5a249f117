/*
 * Repeats a piece of the lobby for each difficulty mode and makes groups tied to a mode's unlock
 * condition. PerMode calls the given builder at once for each mode, and that builder may call
 * WhileLocked to add a cover.
 */
#include "content/lobby/PerMode.h"

#include "content/theme/Shapes.h"
#include "progression/difficulty/DifficultInfo.h"
#include "screens/lobby/UiDifficultConceptViewer.h"
#include "screens/lobby/UiDifficultProgressNotice.h"

namespace brimvale::lobby {

void PerMode(SceneObject& parent, std::string name,
             const std::function<void(SceneObject&, EDifficulty)>& build) {
    auto& viewer = theme::Group(parent, std::move(name)).Add<UiDifficultConceptViewer>();
    for (std::size_t value = 0; value < kEnumCount<EDifficulty>; ++value) {
        const auto mode = static_cast<EDifficulty>(value);
        SceneObject& group = theme::Group(viewer.Object(), std::string(EnumName(mode)));
        // Hidden from the start, so that the modes do not show on top of one another.
        group.SetActive(false);
        build(group, mode);
        // Added in the order of the enum, so a group's index equals its mode's value.
        viewer.concepts.push_back(group);
    }
}

UiDifficultProgressNotice* WhileLocked(SceneObject& parent, std::string name, EDifficulty mode) {
    const auto condition = UnlockConditionOf(mode);
    // Without a condition nothing is added to the parent, and callers must check for null.
    if (!condition) return nullptr;
    auto& notice = theme::Group(parent, std::move(name)).Add<UiDifficultProgressNotice>();
    notice.progressStageKey = *condition;
    return &notice;
}

} // namespace brimvale::lobby
