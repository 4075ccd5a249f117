#pragma once

#include "core/GameManager.h"
#include "core/events/EReddotKey.h"
#include "core/events/EventData.h"
#include "engine/scene/Component.h"

namespace brimvale {

/// The red dot on a lobby button, lit while its panel has something new to claim.
class UiLobbyReddot : public Component {
public:
    EReddotKey reddotKey = EReddotKey::None;
    Ref<SceneObject> goReddot;

    /// Created before the game manager, so that it hears the dots that the start-up load lights.
    int ExecutionOrder() const override { return GameManager::kExecutionOrder - 1; }

private:
    void Created() override;
    void OnActiveReddot(const EventData<EReddotKey>& event);
    void OnDisableReddot(const EventData<EReddotKey>& event);
};

} // namespace brimvale
