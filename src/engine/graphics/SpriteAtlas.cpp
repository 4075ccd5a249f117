/*
 * Reads an atlas's JSON index into sprites and finds sprites by name across atlases. The
 * constructor sets up the shared page before it reads the entries, because each sprite is built
 * with a reference to it. FindSprite gathers the sprites of the loaded atlases into a table, then
 * answers from that table.
 */
#include "engine/graphics/SpriteAtlas.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/base/Failure.h"
#include "engine/base/Files.h"
#include "engine/system/Resources.h"

namespace brimvale {
namespace {

template <class Vector>
Vector ReadVector(const nlohmann::json& numbers) {
    Vector vector(0);
    for (int i = 0; i < Vector::length(); ++i) vector[i] = numbers.at(i).get<float>();
    return vector;
}

Sprite ReadSprite(const nlohmann::json& entry, const Texture& page) {
    Sprite sprite(entry.at("name").get<std::string>(), page);
    sprite.size = ReadVector<Vec2>(entry.at("size"));
    sprite.pivot = ReadVector<Vec2>(entry.at("pivot"));
    if (entry.contains("border")) sprite.border = ReadVector<Vec4>(entry.at("border"));
    for (const auto& level : entry.at("levels")) {
        const auto area = ReadVector<Vec4>(level);
        // The index gives a corner, then width and height, while a level keeps two corners: 10,
        // 20, 30, 40 becomes (10, 20) and (40, 60).
        sprite.levels.push_back({{area[0], area[1]}, {area[0] + area[2], area[1] + area[3]}});
    }
    if (sprite.levels.empty() || sprite.size.x <= 0 || sprite.size.y <= 0) {
        throw std::runtime_error(sprite.Name() + " is empty");
    }
    return sprite;
}

} // namespace

SpriteAtlas::SpriteAtlas(const std::filesystem::path& index) : Resource(index.stem().string()) {
    try {
        const auto json = nlohmann::json::parse(ReadFile(index));
        const Texture& page = _page.emplace(index.parent_path() / json.at("image").get<std::string>());
        for (const auto& entry : json.at("sprites")) _sprites.push_back(ReadSprite(entry, page));
    } catch (const std::exception& failure) {
        throw FatalError("cannot read the atlas " + index.string() + ": " + failure.what());
    }
}

const Sprite* FindSprite(std::string_view name) {
    static std::unordered_map<std::string_view, const Sprite*> byName;
    // While no atlas has yielded a sprite the table stays empty, so the next call gathers them
    // again.
    if (byName.empty()) {
        for (const SpriteAtlas* atlas : Resources::LoadAll<SpriteAtlas>("SpriteAtlas")) {
            // If two sprites share a name, the first stays, since emplace leaves an existing entry
            // alone.
            for (const Sprite& sprite : atlas->Sprites()) byName.emplace(sprite.Name(), &sprite);
        }
    }
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

} // namespace brimvale
