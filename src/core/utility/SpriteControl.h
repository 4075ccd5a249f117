#pragma once

#include <string_view>

namespace brimvale {
class Sprite;
} // namespace brimvale

/// Finds a sprite by name among all the atlases.
namespace brimvale::SpriteControl {

/// Of two sprites with one name, the first atlas's stays.
void Init();

/// Null when no atlas has it.
const Sprite* GetSprite(std::string_view name);

} // namespace brimvale::SpriteControl
