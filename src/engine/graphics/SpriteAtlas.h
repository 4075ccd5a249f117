#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/graphics/Sprite.h"

namespace brimvale {

/// Sprites that share one texture. Loading it reads only the index, not the pixels.
class SpriteAtlas : public Resource {
public:
    static constexpr std::string_view kExtension = ".json";

    explicit SpriteAtlas(const std::filesystem::path& index);

    const std::vector<Sprite>& Sprites() const { return _sprites; }

private:
    std::optional<Texture> _page;
    std::vector<Sprite> _sprites;
};

/// Looks through every atlas of the folder "SpriteAtlas"; null if none has it.
const Sprite* FindSprite(std::string_view name);

} // namespace brimvale
