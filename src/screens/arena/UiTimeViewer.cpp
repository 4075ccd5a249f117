/*
 * Writes the time carried by each stage update as text with two decimals, so 7.5 reads 7.50. It
 * listens from its start until it is destroyed.
 */
#include "screens/arena/UiTimeViewer.h"

#include "core/events/ObjectiveEvent.h"
#include "engine/base/Numbers.h"
#include "engine/ui/Text.h"

namespace brimvale {

void UiTimeViewer::Started() {
    ObjectiveEvent<float>::AddEvent("StageUpdate", Bind<&UiTimeViewer::OnStageUpdate>(*this));
}

void UiTimeViewer::Destroyed() {
    ObjectiveEvent<float>::RemoveEvent("StageUpdate", Bind<&UiTimeViewer::OnStageUpdate>(*this));
}

void UiTimeViewer::OnStageUpdate(const EventData<float>& event) {
    tmpTime->text = FormatNumber(event.data, {.minDecimals = 2, .maxDecimals = 2});
}

} // namespace brimvale
