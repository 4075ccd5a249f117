/*
 * Switches a slot between its lit and its dark object as effect updates arrive. The slot starts
 * dark and listens from creation to destruction, so an effect already running shows only at its
 * next update.
 */
#include "screens/arena/UiIngameItemProfile.h"

#include "core/events/ObjectiveEvent.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/effects/EffectInterfaces.h"

namespace brimvale {

void UiIngameItemProfile::Created() {
    UpdateUi(false);
    ObjectiveEvent<IEffectBase>::AddEvent(EObjectEvent::OnUpdateEffect,
                                          Bind<&UiIngameItemProfile::OnUpdateEffect>(*this));
}

void UiIngameItemProfile::Destroyed() {
    ObjectiveEvent<IEffectBase>::RemoveEvent(EObjectEvent::OnUpdateEffect,
                                             Bind<&UiIngameItemProfile::OnUpdateEffect>(*this));
}

void UiIngameItemProfile::OnUpdateEffect(const EventData<IEffectBase>& event) {
    // Every slot hears every effect's update, so those of other effects must be filtered out.
    if (event.data->EEffectFunction() == targetFunction) UpdateUi(event.data->IsActive());
}

void UiIngameItemProfile::UpdateUi(bool on) {
    goActive->SetActive(on);
    goDisable->SetActive(!on);
}

} // namespace brimvale
