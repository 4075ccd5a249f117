#pragma once

namespace brimvale {

/// The lobby scene, its play-time gift and the sparkle under a touch.
void RegisterLobby();

} // namespace brimvale
