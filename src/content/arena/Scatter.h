#pragma once

#include <vector>

#include "engine/graphics/WorldDrawable.h"

namespace brimvale {
class Sprite;
}

namespace brimvale::arena {

/// Hundreds of sprites that stand still on the ground, drawn as one thing.
class Scatter : public WorldDrawable {
public:
    struct Piece {
        const Sprite* sprite;
        Vec3 position;
        /// In world units; a negative width mirrors it.
        Vec2 size;
        Color color;
    };

    explicit Scatter(std::vector<Piece> pieces);

    void Draw(DrawList& list, const WorldView& view, float opacity) const override;

private:
    std::vector<Piece> _pieces; // farthest first
};

} // namespace brimvale::arena
