/*
 * Registers the builders for the player, the enemy, their models and the warning that marks a
 * spawn. Unit templates hold the collider, the layer and a pivot, while the pictures come as
 * separate models under prefab/Ava/. One builder serves all skins and another all enemies, and
 * both take the sprite from the name of the object they are given.
 */
#include <fmt/core.h>

#include <cmath>

#include "content/arena/LineLook.h"
#include "content/arena/WorldParts.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/scene/Collider.h"
#include "engine/system/Resources.h"
#include "gameplay/effects/OnDeadEffect.h"
#include "gameplay/spawning/TimedActionObject.h"
#include "gameplay/units/Enemy.h"
#include "gameplay/units/Player.h"

namespace brimvale::arena {
namespace {

// In world units. Bodies touch on the screen a little before they do for the rules, never after.
constexpr float kPlayerRadius = 0.75f;
constexpr float kEnemyRadius = 0.95f;
constexpr float kSkinWidth = 4.6f;
constexpr float kEnemyWidth = 2.7f;

struct EnemyKind {
    std::string_view name;
    Motion motion;
};

// A name here becomes the middle of a template's and a sprite's name, as in enemy_bat_ followed by
// the mode, so each kind needs a picture for each mode.
constexpr EnemyKind kEnemyKinds[] = {
    {"burr", {.rate = 3, .bob = 0.25f, .squash = 0.05f}},
    {"bat", {.rate = 4, .bob = 0.3f, .squash = 0.14f}},
    {"hopper", {.rate = 2, .bob = 0.45f, .squash = 0.12f}},
    {"thorn", {.rate = 1.2f, .pulse = 0.04f}},
    {"beacon", {.rate = 0.8f, .bob = 0.2f}},
};

/// Blinks the player while nothing can hurt it.
class ReviveBlink : public Component {
    void Tick() override {
        // The sine swings about seven times a second, and the opacity returns to 1 as soon as
        // IsUltimate ends.
        const bool dimmed = Object().Require<Player>().IsUltimate() && std::sin(Time::Now() * 45) > 0;
        Object().SetOpacity(dimmed ? 0.35f : 1);
    }
};

void GiveBody(Unit& unit, Layer layer, float radius) {
    SceneObject& root = unit.Object();
    root.SetLayer(layer);
    root.Add<Collider>(radius);
    unit.pivot = root.AddChild("pivot");
    // From this rest, turning to face left is an exact mirror.
    unit.pivot->SetLocalRotation(FromEuler({45, 0, 0}));
}

void BuildPlayer(SceneObject& root) {
    auto& player = root.Add<Player>();
    // Has to come first, because it creates the pivot that the glow hangs on.
    GiveBody(player, kPlayerLayer, kPlayerRadius);
    Glow(*player.pivot, theme::kGold.Faded(0.42f), 13);
    root.Add<ReviveBlink>();
}

void BuildEnemy(SceneObject& root) {
    GiveBody(root.Add<Enemy>(), kEnemyLayer, kEnemyRadius);
    root.Add<OnDeadEffect>().path = "F_EnemyGone";
}

void BuildSkin(SceneObject& model) {
    SpriteRenderer& look = Show(model, model.Name(), kSkinWidth, kUnits);
    look.offset.y = 0.09f * kSkinWidth; // the body sits low in its picture
    look.motion = {.rate = 1.8f, .bob = 0.12f, .squash = 0.035f};
}

void BuildEnemyModel(SceneObject& model, const EnemyKind& kind) {
    Show(model, model.Name(), kEnemyWidth, kUnits).motion = kind.motion;
    // The line gets a child of its own, with an order below the units. LineLook searches its
    // parents for a Character, so it draws nothing until the model hangs under one.
    if (kind.name == "beacon") model.AddChild("Line").Add<LineLook>().order = kLines;
}

void BuildWarning(SceneObject& root) {
    root.Add<TimedActionObject>();
    Show(root, "warning_ring", 4.8f, kMarks).facing = Facing::Ground;
    Show(root, "warning_mark", 1.1f, kLines).motion = {.rate = 4, .bob = 0.4f};
    // Pops past full size within 0.2 seconds, holds until 0.75 and shrinks to 0.65 by the end. It
    // scales the root, so the ring and the mark change together.
    root.Add<Animation>().Scale(root,
                                {{0, 0.3f}, {0.2f, 1, Ease::Overshoot}, {0.75f, 1}, {1, 0.65f, Ease::In}});
}

} // namespace

void RegisterUnits() {
    Resources::Register("Prefab/Object/Unit/Player", BuildPlayer);
    Resources::Register("Prefab/Object/Unit/Enemy", BuildEnemy);
    Resources::Register("Prefab/Object/SpawnWarning", BuildWarning);

    // A model is named after its sprite, so drawing a skin is all it takes to have one.
    if (const auto* skins = Resources::Load<SpriteAtlas>("SpriteAtlas/skins")) {
        for (const Sprite& skin : skins->Sprites())
            Resources::Register("prefab/Ava/" + skin.Name(), BuildSkin);
    }
    for (const EnemyKind& kind : kEnemyKinds) {
        for (const std::string_view mode : kEnumNames<EDifficulty>) {
            // Capturing the kind by reference works because kEnemyKinds lives as long as the
            // program. A local copy would be gone by the time the builder runs.
            Resources::Register(fmt::format("prefab/Ava/enemy_{}_{}", kind.name, mode),
                                [&kind](SceneObject& model) { BuildEnemyModel(model, kind); });
        }
    }
}

} // namespace brimvale::arena
