/*
 * Lights or hides a dot when an event carries this component's key; events for other keys are
 * ignored.
 */
#include "screens/widgets/UiLobbyReddot.h"

#include "core/events/ObjectiveEvent.h"
#include "engine/scene/SceneObject.h"

namespace brimvale {

void UiLobbyReddot::Created() {
    // The dot starts hidden and the current state is not asked for, so an event raised before the
    // subscriptions below would be missed.
    goReddot->SetActive(false);
    ObjectiveEvent<EReddotKey>::AddEvent(EObjectEvent::OnActiveReddot,
                                         Bind<&UiLobbyReddot::OnActiveReddot>(*this));
    ObjectiveEvent<EReddotKey>::AddEvent(EObjectEvent::OnDisableReddot,
                                         Bind<&UiLobbyReddot::OnDisableReddot>(*this));
}

void UiLobbyReddot::OnActiveReddot(const EventData<EReddotKey>& event) {
    if (event.data == reddotKey) goReddot->SetActive(true);
}

void UiLobbyReddot::OnDisableReddot(const EventData<EReddotKey>& event) {
    if (event.data == reddotKey) goReddot->SetActive(false);
}

} // namespace brimvale
