#pragma once

#include <string>

#include "engine/graphics/Font.h"
#include "engine/graphics/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace brimvale {

/// What Text and PlainText have in common: a text that always fits its object's rectangle.
class TextGraphic : public Graphic {
public:
    std::string text;
    /// Null is the main font.
    const Font* font = nullptr;
    /// Null is plain. It must outlive the text.
    const TextMaterial* material = nullptr;

    /// The em, in interface units. A text that does not fit shrinks.
    float size = 24;
    /// The smallest size that is meant. A text that needs less still gets it, rather than being cut off, and
    /// only then may wrap within a word.
    float minSize = 12;
    bool wrap = false;
    bool bold = true;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;

    /// The size at which it is drawn in such a rectangle.
    float FittedSize(Vec2 box) const { return LayoutIn(box).Size(); }

    void Draw(DrawList& list, const Placement& placement, float opacity) const override;

private:
    virtual std::vector<StyledCharacter> Parse() const = 0;
    const TextLayout& LayoutIn(Vec2 box) const;

    mutable TextLayout _layout;
    mutable std::optional<TextFormat> _laidOutFormat;
    mutable std::string _laidOutText;
};

} // namespace brimvale
