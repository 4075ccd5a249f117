/*
 * Keeps the stamina slider in step with the player. It starts full and is set again at each player
 * update, from the player carried by the event rather than from the stored manager.
 */
#include "screens/arena/UiStaminaViewer.h"

#include "core/events/ObjectiveEvent.h"
#include "engine/ui/Slider.h"
#include "gameplay/run/PlayerManager.h"
#include "gameplay/units/Player.h"

namespace brimvale {

void UiStaminaViewer::Created() {
    slider->SetValue(1);
    ObjectiveEvent<Player>::AddEvent(EObjectEvent::OnPlayerUpdate,
                                     Bind<&UiStaminaViewer::OnPlayerUpdate>(*this));
}

void UiStaminaViewer::Destroyed() {
    ObjectiveEvent<Player>::RemoveEvent(EObjectEvent::OnPlayerUpdate,
                                        Bind<&UiStaminaViewer::OnPlayerUpdate>(*this));
}

void UiStaminaViewer::Initialize(PlayerManager& user) {
    _user = user;
}

void UiStaminaViewer::UpdateUi(const Player& player) {
    // The slider takes a share of the stamina stat: 30 left of 120 gives 0.25.
    slider->SetValue(player.Stamina() / player.Stat().ValueOf(EStat::Stamina));
}

} // namespace brimvale
