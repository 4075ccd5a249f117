/*
 * Rolls the shown number toward the run's score. The score event only moves the target; Tick
 * closes the gap and redraws, and stops redrawing once both values are equal. Initialize sets both
 * back to 0.
 */
#include "screens/arena/UiScoreViewer.h"

#include <cmath>

#include "core/events/ObjectiveEvent.h"
#include "engine/base/Numbers.h"
#include "engine/ui/Text.h"
#include "gameplay/run/MainController.h"

namespace brimvale {

void UiScoreViewer::Created() {
    ObjectiveEvent<MainController>::AddEvent("OnScoreUpdate", Bind<&UiScoreViewer::OnUpdate>(*this));
}

void UiScoreViewer::Destroyed() {
    ObjectiveEvent<MainController>::RemoveEvent("OnScoreUpdate", Bind<&UiScoreViewer::OnUpdate>(*this));
}

void UiScoreViewer::Initialize() {
    _currentViewer = 0;
    _targetValue = 0;
    UpdateUi();
}

void UiScoreViewer::OnUpdate(const EventData<MainController>& event) {
    _targetValue = event.data->Score();
}

void UiScoreViewer::Tick() {
    constexpr float kShareOfGapPerFrame = 0.3f;
    const float gap = _targetValue - _currentViewer;
    if (gap == 0) return;
    // From 0 toward 100 the frames show 30, then 51. A gap below 1 is closed at once, as shares
    // alone would leave an ever smaller rest.
    _currentViewer = std::abs(gap) < 1 ? _targetValue : _currentViewer + gap * kShareOfGapPerFrame;
    UpdateUi();
}

void UiScoreViewer::UpdateUi() {
    tmpValue->text = FormatNumber(_currentViewer, {.maxDecimals = 0});
}

} // namespace brimvale
