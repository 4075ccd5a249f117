#include "core/utility/SpriteControl.h"

#include <unordered_map>

#include "engine/graphics/SpriteAtlas.h"
#include "engine/system/Resources.h"

namespace brimvale::SpriteControl {
namespace {

// The keys are the sprites' own names, which last as long as the process.
std::unordered_map<std::string_view, const Sprite*> spriteDic;

} // namespace

void Init() {
    for (const SpriteAtlas* atlas : Resources::LoadAll<SpriteAtlas>("SpriteAtlas")) {
        for (const Sprite& sprite : atlas->Sprites()) spriteDic.try_emplace(sprite.Name(), &sprite);
    }
}

const Sprite* GetSprite(std::string_view name) {
    const auto found = spriteDic.find(name);
    return found != spriteDic.end() ? found->second : nullptr;
}

} // namespace brimvale::SpriteControl
