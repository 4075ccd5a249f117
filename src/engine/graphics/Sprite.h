#pragma once

#include <string>
#include <vector>

#include "engine/base/Resource.h"
#include "engine/graphics/DrawList.h"

namespace brimvale {

/// One picture of an atlas.
class Sprite : public Resource {
public:
    Sprite(std::string name, const Texture& page) : Resource(std::move(name)), _page(&page) {}

    /// Its natural size, in interface units.
    Vec2 size{0};
    /// From (0, 0), bottom left, to (1, 1).
    Vec2 pivot{0.5f};
    /// Nine-slice insets in interface units: left, bottom, right, top.
    Vec4 border{0};
    /// The picture and its halvings, largest first, in pixels of the page with y from the top.
    std::vector<Rect> levels;

    bool HasBorder() const { return border != Vec4(0); }

    /// The smallest level that has at least this many pixels each way, else the largest.
    const Rect& LevelFor(Vec2 pixels) const;

    /// Stretches all of it over the rectangle.
    void Draw(DrawList& list, const Surface& surface, Rect rect, Color color,
              Blend blend = Blend::Normal) const;

    /// Stretches only what lies within the border, which shrinks if the rectangle is too small for it.
    void DrawSliced(DrawList& list, const Surface& surface, Rect rect, Color color,
                    Blend blend = Blend::Normal) const;

    /// Repeats it along x, with one tile beginning at `anchor`; tiles are cut at the rectangle's sides.
    void DrawTiled(DrawList& list, const Surface& surface, Rect rect, float tileLength, float anchor,
                   Color color, Blend blend = Blend::Normal) const;

private:
    const Texture* _page;
};

} // namespace brimvale
