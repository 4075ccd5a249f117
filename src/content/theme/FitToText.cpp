#include "content/theme/FitToText.h"

#include <algorithm>

#include "engine/graphics/RichText.h"
#include "engine/graphics/TextLayout.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace brimvale::theme {

void FitToText::Tick() {
    const Text* label = Object().Get<Text>();
    auto* rect = Object().Get<RectTransform>();
    if (!label || !rect) return;

    // Laid out against the right edge of a box far wider than any label, the first glyph starts as far from
    // the box's left edge as the text is short of the box.
    constexpr float kRoom = 4096;
    const TextLayout layout(ParseRichText(label->text), {label->font,
                                                         {kRoom, rect->size.y},
                                                         label->size,
                                                         label->size,
                                                         false,
                                                         label->bold,
                                                         Align::Right,
                                                         label->verticalAlign});
    const float width = layout.Glyphs().empty() ? 0 : kRoom - layout.Glyphs().front().pen.x;
    rect->size.x = std::min(std::ceil(width) + 2, maxWidth);
}

} // namespace brimvale::theme
