/*
 * Draws a fixed set of upright sprites in one pass. The constructor sorts them once, which is
 * enough because they never move, and Draw then walks them in that order and skips those off the
 * screen.
 */
#include "content/arena/Scatter.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/graphics/Sprite.h"

namespace brimvale::arena {

Scatter::Scatter(std::vector<Piece> pieces) : _pieces(std::move(pieces)) {
    // A larger z is farther away, so nearer pieces are painted later and cover those behind them.
    std::ranges::sort(_pieces, std::greater(), [](const Piece& piece) { return piece.position.z; });
}

void Scatter::Draw(DrawList& list, const WorldView& view, float opacity) const {
    for (const Piece& piece : _pieces) {
        const Vec2 origin = view.ToScreen(piece.position);
        const Vec2 pixels = piece.size * view.pixelsPerUnit;
        // The screen's center is also half its size. The margin is the piece's full size, not
        // half, so it holds wherever the pivot lies, and the absolute value allows for mirrored
        // widths.
        const Vec2 beyondScreen = glm::abs(origin - view.screenCenter) - view.screenCenter - glm::abs(pixels);
        if (beyondScreen.x > 0 || beyondScreen.y > 0) continue;

        const Vec2 pivot = piece.sprite->pivot;
        // Puts the pivot on the origin: a pivot of (0.5, 0) gives a box from -0.5 to 0.5 across
        // and 0 to 1 along y.
        piece.sprite->Draw(list, {origin, {pixels.x, 0}, {0, pixels.y}}, {-pivot, 1.0f - pivot},
                           piece.color.Faded(opacity));
    }
}

} // namespace brimvale::arena
