/*
 * Turns the scene's drawn objects into a Sight. Look takes the main camera's view and sends an Eye
 * through each object and its children, skipping what is inactive, disabled or nearly transparent.
 * Sprites are sorted by name into the player, enemies, markers and pickups; lines are measured
 * from the quad they draw, and stamina is read from its slider. Without a main camera the Sight
 * keeps its defaults apart from the time.
 */
#include "support/bot/Sight.h"

#include <string_view>

#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/system/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace brimvale::test {
namespace {

// A beam is drawn wider than this, in world units; dashes are drawn narrower.
constexpr float kBeamWidth = 1.5f;

Sight::Shape ShapeOf(std::string_view sprite) {
    using enum Sight::Shape;
    // The first part found in the name wins, so "enemy_hopper" gives Hopper; a name with none of
    // them is a Burr.
    for (const auto& [part, look] :
         {std::pair{"_bat", Bat}, {"_hopper", Hopper}, {"_thorn", Thorn}, {"_beacon", Beacon}}) {
        if (sprite.find(part) != std::string_view::npos) return look;
    }
    return Burr;
}

class Eye {
public:
    Eye(const WorldView& view, Sight& sight) : _view(view), _sight(sight) {}

    void Walk(const SceneObject& object, float opacity) {
        if (!object.IsActiveSelf()) return;
        // Opacity multiplies down the tree: a child at 0.2 under a parent at 0.2 comes to 0.04, so
        // it is skipped with its own children.
        opacity *= object.Opacity();
        if (opacity <= 0.05f) return;
        for (const auto& component : object.Components()) {
            if (!component->IsEnabled()) continue;
            if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get())) {
                SeeSprite(object, *sprite);
            } else if (const auto* drawn = dynamic_cast<const WorldDrawable*>(component.get());
                       drawn && object.Name() == "Line") {
                SeeLine(object, *drawn);
            } else if (const auto* bar = dynamic_cast<const Slider*>(component.get());
                       bar && object.Parent() && object.Parent()->Name() == "uiStaminaViewer") {
                SeeStamina(*bar);
            }
        }
        for (const auto& child : object.Children()) Walk(*child, opacity);
    }

private:
    bool OnScreen(Vec3 point) const {
        const Vec2 at = _view.ToScreen(point);
        const Vec2 size = Screen::Size();
        return at.x >= 0 && at.y >= 0 && at.x <= size.x && at.y <= size.y;
    }

    /// A step on the screen, in pixels with y up, as a step on the ground.
    Vec2 OnGround(Vec2 pixels) const {
        // The tilted camera shortens z on the screen by up.z. At 100 pixels a unit and an up.z of
        // 0.5, 50 pixels upward are one unit of z. up.z must not be zero.
        return {pixels.x / _view.pixelsPerUnit, pixels.y / (_view.pixelsPerUnit * _view.up.z)};
    }

    void SeeSprite(const SceneObject& object, const SpriteRenderer& renderer) {
        if (!renderer.sprite) return;
        const std::string_view name = renderer.sprite->Name();
        const Vec3 position = object.Position();
        // Tests the object's position, not its outline, so a sprite whose position is off the
        // screen goes unseen even if its edge shows.
        if (!OnScreen(position)) return;
        const Vec2 at{position.x, position.z};
        if (name.starts_with("face_")) {
            _sight.playerShown = true;
            _sight.player = at;
        } else if (name.starts_with("enemy_")) {
            // The object's address serves as the id by which the bot matches an enemy between two
            // sights to work out its velocity.
            _sight.enemies.push_back({&object, at, ShapeOf(name)});
        } else if (name == "warning_ring") {
            _sight.markers.push_back({at});
        } else if (name == "pickup_gold") {
            _sight.pickups.push_back({at, Sight::Pickup::Gold});
        } else if (name == "pickup_gem") {
            _sight.pickups.push_back({at, Sight::Pickup::Gem});
        } else if (name.starts_with("item_")) {
            _sight.pickups.push_back({at, Sight::Pickup::Item});
        }
    }

    // A line reaches across the whole arena, so it counts wherever its centre lies.
    void SeeLine(const SceneObject& object, const WorldDrawable& drawn) {
        // Cleared for each line, or the front quad would still be that of an earlier one.
        _scratch.Clear();
        drawn.Draw(_scratch, _view, 1);
        if (_scratch.Quads().empty()) return;
        const DrawList::Quad& quad = _scratch.Quads().front();
        // Corners 0 to 1 span the length and 0 to 3 the width. On the ground, a width of 2 exceeds
        // kBeamWidth and marks the line as armed, while a width of 1 does not.
        const Vec2 along = OnGround(quad.corners[1] - quad.corners[0]);
        const Vec2 across = OnGround(quad.corners[3] - quad.corners[0]);
        // A line with almost no length has no direction to normalize.
        if (glm::length(along) < 1e-4f) return;
        const Vec3 centre = object.Position();
        _sight.lines.push_back(
            {&object, {centre.x, centre.z}, glm::normalize(along), glm::length(across) > kBeamWidth});
    }

    void SeeStamina(const Slider& bar) {
        _sight.stamina = bar.Value();
        if (const auto* fill = bar.fill ? bar.fill->Object().Get<Image>() : nullptr) {
            // Judged by colour: red 1 with green 0.3 means out of breath, red 1 with green 0.8
            // does not. Without a fill image the flag stays false.
            _sight.outOfBreath = fill->color.r > 0.9f && fill->color.g < 0.5f;
        }
    }

    const WorldView& _view;
    Sight& _sight;
    DrawList _scratch;
};

} // namespace

Sight Look(double time) {
    Sight sight;
    sight.time = time;
    const Camera* camera = Camera::Main();
    if (!camera) return sight;
    const WorldView view = camera->View();
    Eye eye(view, sight);
    for (const auto& object : World::Current().Objects()) eye.Walk(*object, 1);
    return sight;
}

} // namespace brimvale::test
