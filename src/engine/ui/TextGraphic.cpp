/*
 * Draws a text through a cached layout, which LayoutIn builds again when the text or a part of the
 * format, the box included, has changed.
 */
#include "engine/ui/TextGraphic.h"

namespace brimvale {

void TextGraphic::Draw(DrawList& list, const Placement& placement, float opacity) const {
    if (text.empty()) return;
    const Surface surface{placement.ToScreen(placement.rect.min), placement.xAxis, placement.yAxis};
    LayoutIn(placement.rect.Size()).Draw(list, surface, color.Faded(opacity), material);
}

const TextLayout& TextGraphic::LayoutIn(Vec2 box) const {
    const TextFormat format{font, box, size, minSize, wrap, bold, align, verticalAlign};
    // Colour and material are left out because Draw passes them in afresh.
    if (_laidOutFormat != format || _laidOutText != text) {
        _layout = TextLayout(Parse(), format);
        _laidOutFormat = format;
        _laidOutText = text;
    }
    return _layout;
}

} // namespace brimvale
