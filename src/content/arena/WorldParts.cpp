/*
 * Adds the sprites that the arena's builders put on their objects, with Glow being a Show of fixed
 * picture, order and pulse.
 */
#include "content/arena/WorldParts.h"

#include "content/theme/Shapes.h"

namespace brimvale::arena {

SpriteRenderer& Show(SceneObject& object, std::string_view sprite, float width, Order order) {
    // Each call adds another renderer, so an object can carry several, as a gem does with its
    // glow.
    auto& look = object.Add<SpriteRenderer>();
    look.sprite = theme::SpriteNamed(sprite);
    look.size = {width, 0};
    look.order = order;
    return look;
}

SpriteRenderer& Glow(SceneObject& object, Color color, float width) {
    SpriteRenderer& glow = Show(object, "fx_glow", width, kGlows);
    glow.color = color;
    glow.motion = {.rate = 0.7f, .pulse = 0.06f};
    return glow;
}

} // namespace brimvale::arena
