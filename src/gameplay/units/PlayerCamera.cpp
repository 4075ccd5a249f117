/*
 * Moves the camera pivot to the player's position on each tick. Initialize has to supply the
 * player manager first, and until then Tick leaves the pivot alone.
 */
#include "gameplay/units/PlayerCamera.h"

#include "gameplay/run/PlayerManager.h"
#include "gameplay/units/Player.h"

namespace brimvale {

void PlayerCamera::Initialize(PlayerManager& playerManager) {
    _playerManager = playerManager;
    _isInitialize = true;
}

Player* PlayerCamera::Player() const {
    return _playerManager ? _playerManager->Owner().Get() : nullptr;
}

Vec3 PlayerCamera::target() const {
    const auto* player = Player();
    return player ? player->Object().Position() : Vec3(0);
}

void PlayerCamera::Tick() {
    if (_isInitialize) Pivot->SetPosition(target());
}

} // namespace brimvale
