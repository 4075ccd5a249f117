/*
 * Declares a slider view driven by player events: OnPlayerUpdate hands the event's player straight
 * to UpdateUi. The manager given to Initialize is only kept for User to return.
 */
#pragma once

#include "core/events/EventData.h"
#include "engine/scene/Component.h"

namespace brimvale {

class Player;
class PlayerManager;
class Slider;

/// The bar of stamina that is left.
class UiStaminaViewer : public Component {
public:
    Ref<Slider> slider;

    void Initialize(PlayerManager& user);
    const Ref<PlayerManager>& User() const { return _user; }

    void UpdateUi(const Player& player);

private:
    void Created() override;
    void Destroyed() override;
    void OnPlayerUpdate(const EventData<Player>& event) { UpdateUi(*event.data); }

    Ref<PlayerManager> _user;
};

} // namespace brimvale
