/*
 * Draws a sprite into the placement's rectangle, choosing the sprite's plain, tiled or sliced
 * drawing by the fit and the border.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/graphics/Sprite.h"

namespace brimvale {

void Image::Draw(DrawList& list, const Placement& placement, float opacity) const {
    if (!sprite) return;

    const Surface surface{placement.origin, placement.xAxis, placement.yAxis};
    const Rect rect = placement.rect;
    const Vec2 room = rect.Size() / sprite->size;
    const Color tint = color.Faded(opacity);
    const Blend blend = additive ? Blend::Additive : Blend::Normal;

    if (fit == Fit::Contain) {
        // A 100 x 50 sprite in a 200 x 200 rectangle has room for 2 and 4 times its size; the
        // smaller factor gives 200 x 100.
        const Vec2 half = sprite->size * (std::min(room.x, room.y) / 2);
        sprite->Draw(list, surface, {rect.Center() - half, rect.Center() + half}, tint, blend);
    } else if (fit == Fit::Backdrop) {
        // The same sprite in a 600 x 100 rectangle is 200 wide, and one tile starts 100 left of
        // the centre.
        const float width = sprite->size.x * room.y;
        sprite->DrawTiled(list, surface, rect, width, rect.Center().x - width / 2, tint, blend);
    } else if (sprite->HasBorder()) {
        sprite->DrawSliced(list, surface, rect, tint, blend);
    } else {
        sprite->Draw(list, surface, rect, tint, blend);
    }
}

} // namespace brimvale
