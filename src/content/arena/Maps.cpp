#include <fmt/core.h>

#include <array>
#include <cmath>
#include <random>

#include "content/arena/Scatter.h"
#include "content/arena/WorldParts.h"
#include "content/theme/Shapes.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/Sprite.h"
#include "tables/TableConfig.h"

namespace brimvale::arena {
namespace {

struct MapLook {
    Color surroundings;
    Color motes;
    /// How fast the motes sink; negative rises.
    float fall;
};

// In the order of EDifficulty.
constexpr std::array<MapLook, 4> kLooks{{
    {Color::Hex(0x17323f), Color::Hex(0xe6ffb0, 0.7f), -0.05f},
    {Color::Hex(0x33202b), Color::Hex(0xffd9a0, 0.6f), -0.25f},
    {Color::Hex(0x171438), Color::Hex(0xd9b8ff, 0.7f), -0.1f},
    {Color::Hex(0x1b2850), Color::Hex(0xffffff, 0.7f), 0.5f},
}};

/// The ground pictures are this many times as wide as the radius of their rim.
constexpr float kGroundWidthPerRadius = 1000 / 472.5f;

/// Lays a map out the same way every time, without touching the game's random source.
class Planter {
public:
    explicit Planter(EDifficulty mode) : _mode(EnumName(mode)), _dice(static_cast<unsigned>(mode) + 1) {}

    /// Tufts and pebbles inside the rim.
    std::vector<Scatter::Piece> Decor(float radius) {
        const auto sprites = SpritesOf("decor");
        return OnGrid(Vec2(radius), 5.2f, [&](Vec3 at, std::vector<Scatter::Piece>& pieces) {
            if (glm::length(at) < radius - 2) pieces.push_back(Piece(sprites[_dice() % 4], at, 1));
        });
    }

    /// Trees and rocks outside it, darker the farther out they stand.
    std::vector<Scatter::Piece> Scenery(float radius) {
        const auto sprites = SpritesOf("scenery");
        return OnGrid(Vec2(radius) + Vec2(70, 65), 6.5f, [&](Vec3 at, std::vector<Scatter::Piece>& pieces) {
            const bool isLantern = _dice() % 12 == 0;
            const float shade = std::max(0.45f, 1.05f - (glm::length(at) - radius) / 55);
            const Scatter::Piece piece =
                Piece(sprites[isLantern ? 3 : _dice() % 3], at, std::min(shade, 1.0f));
            // On the near side, its top must not reach over the rim either.
            const Vec3 top = at + Vec3(0, 0, piece.size.y * 1.1f);
            const float clearance = radius + 2 + std::abs(piece.size.x) / 4;
            if (std::min(glm::length(at), glm::length(top)) > clearance) pieces.push_back(piece);
        });
    }

private:
    float Between(float min, float max) {
        return std::lerp(min, max, static_cast<float>(_dice() % 1000) / 1000);
    }

    std::array<const Sprite*, 4> SpritesOf(std::string_view kind) const {
        std::array<const Sprite*, 4> sprites{};
        for (int i = 0; i < 4; ++i)
            sprites[i] = theme::SpriteNamed(fmt::format("{}_{}_{}", kind, _mode, i + 1));
        return sprites;
    }

    Scatter::Piece Piece(const Sprite* sprite, Vec3 at, float shade) {
        Vec2 size = sprite->size / kUnitsPerWorldUnit * Between(0.85f, 1.15f);
        if (_dice() % 2) size.x = -size.x;
        return {sprite, at, size, {shade, shade, shade, 1}};
    }

    /// One chance spot in each cell of a grid, which spreads things evenly without showing rows.
    std::vector<Scatter::Piece> OnGrid(Vec2 extent, float cell, auto plant) {
        std::vector<Scatter::Piece> pieces;
        const glm::ivec2 cells = extent / cell;
        for (int row = -cells.y; row <= cells.y; ++row) {
            for (int column = -cells.x; column <= cells.x; ++column) {
                plant(Vec3{static_cast<float>(column) + Between(-0.4f, 0.4f), 0,
                           static_cast<float>(row) + Between(-0.4f, 0.4f)} *
                          cell,
                      pieces);
            }
        }
        return pieces;
    }

    std::string _mode;
    std::mt19937 _dice;
};

/// Fills its object in when it is first shown, since only one of the four maps ever is.
class Map : public Component {
public:
    explicit Map(EDifficulty mode) : _mode(mode) {}

private:
    void Created() override {
        const MapLook& look = kLooks.at(static_cast<std::size_t>(_mode));
        const float radius = TableConfig::GetFloat(EConfig::MapSize);
        Camera::Main()->background = look.surroundings;

        Show(Object(), "ground_" + EnumName(_mode), radius * kGroundWidthPerRadius, kGround).facing =
            Facing::Ground;
        Planter planter(_mode);
        Object().Add<Scatter>(planter.Decor(radius)).order = kScenery;
        Object().Add<Scatter>(planter.Scenery(radius)).order = kScenery;

        auto& motes = Object().Add<ParticleEffect>();
        motes.order = kGlows;
        motes.emitters = {{.sprite = theme::SpriteNamed("fx_dot"),
                           .count = 110,
                           .loop = true,
                           .delay = -6,
                           .lifetime = {4, 6},
                           .area = Vec2(3.2f * radius),
                           .speed = {0.2f, 0.7f},
                           .gravity = look.fall,
                           .size = {0.3f, 0.5f},
                           .color = look.motes,
                           .fadeIn = 0.3f}};
    }

    EDifficulty _mode;
};

} // namespace

SceneObject& BuildMap(SceneObject& parent, EDifficulty mode) {
    SceneObject& map = parent.AddChild("goMap_" + EnumName(mode));
    map.Add<Map>(mode);
    map.SetActive(false);
    return map;
}

} // namespace brimvale::arena
