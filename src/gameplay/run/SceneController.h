#pragma once

#include <string_view>

#include "engine/scene/Template.h"

namespace brimvale::SceneController {

/// "Main" is the arena and "Lobby" the lobby. The change comes at the end of the frame.
inline void LoadScene(std::string_view scene) {
    brimvale::LoadScene(scene);
}

} // namespace brimvale::SceneController
