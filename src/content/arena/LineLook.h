#pragma once

#include "content/theme/Shapes.h"
#include "engine/graphics/WorldDrawable.h"

namespace brimvale::arena {

/// Draws a line enemy's line: dashed and ever more urgent while harmless, blazing once it kills. It takes the
/// ends from the attack itself, so the model's facing can never turn the picture away from the danger.
class LineLook : public WorldDrawable {
public:
    void Draw(DrawList& list, const WorldView& view, float opacity) const override;

private:
    const Sprite* _dash = theme::SpriteNamed("line_dash");
    const Sprite* _beam = theme::SpriteNamed("line_beam");
};

} // namespace brimvale::arena
