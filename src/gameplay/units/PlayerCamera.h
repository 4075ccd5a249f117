#pragma once

#include "engine/scene/SceneObject.h"

namespace brimvale {

class Player;
class PlayerManager;

/// Keeps the camera rig over the player.
class PlayerCamera : public Component {
public:
    /// The rig, with the camera somewhere below it.
    Ref<SceneObject> Pivot;

    void Initialize(PlayerManager& playerManager);
    bool IsInitialize() const { return _isInitialize; }

    brimvale::Player* Player() const;

    /// The player's position, or the origin once the player is gone.
    Vec3 target() const;

    /// After the player has moved, or the view would trail it by a frame.
    int ExecutionOrder() const override { return 10; }

private:
    void Tick() override;

    Ref<PlayerManager> _playerManager;
    bool _isInitialize = false;
};

} // namespace brimvale
