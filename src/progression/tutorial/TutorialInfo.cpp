/*
 * Runs one tutorial as a chain driven by events. Activate subscribes and calls Move, which shows a
 * step; that step's finish event calls Move again for the next. With two steps _progress goes 0,
 * 1, 2, and the finish of the second marks the tutorial cleared. It stays subscribed, and the next
 * finish event deactivates it.
 */
#include "progression/tutorial/TutorialInfo.h"

#include "core/events/ObjectiveEvent.h"
#include "engine/base/Log.h"
#include "progression/tutorial/TutorialSteps.h"

namespace brimvale {

TutorialInfo::TutorialInfo(const RowTutorial& row, const std::vector<const RowTutorialStep*>& steps)
    : _row(row) {
    for (const RowTutorialStep* stepRow : steps) {
        // A command that gives no step is skipped; if no steps remain at all, the first Move
        // clears the tutorial.
        if (auto step = CreateTutorialStep(stepRow->Command)) {
            step->Initialize(*this, *stepRow);
            _list.push_back(std::move(step));
        }
    }
}

void TutorialInfo::Activate() {
    if (_isActiavte) return;
    _isActiavte = true;
    ObjectiveEvent<TutorialStep>::AddEvent(EObjectEvent::OnTutorialStepFinished,
                                           Bind<&TutorialInfo::OnStepFinished>(*this));
    Log::Info("튜토리얼 시작");
    Move();
}

void TutorialInfo::Deactivate() {
    _isActiavte = false;
    ObjectiveEvent<TutorialStep>::RemoveEvent(EObjectEvent::OnTutorialStepFinished,
                                              Bind<&TutorialInfo::OnStepFinished>(*this));
    Log::Info("튜토리얼 종료");
}

void TutorialInfo::OnStepFinished() {
    if (_isClear) Deactivate();
    Move();
}

void TutorialInfo::Move() {
    if (_progress >= std::ssize(_list)) {
        _isClear = true;
        return;
    }

    ITutorialStep& step = *_list[_progress];
    if (step.IsActivate()) return;
    step.Activate();
    if (step.IsActivate()) {
        ++_progress;
    } else {
        // Nothing was shown, so nothing would finish: end uncleared, to be offered again at the next start.
        _progress = 0;
        Deactivate();
    }
}

} // namespace brimvale
