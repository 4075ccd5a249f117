#pragma once

namespace brimvale {

/// The lobby scene and its panels.
void RegisterLobby();

} // namespace brimvale
