#pragma once

#include <span>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/RichText.h"
#include "engine/graphics/TextMaterial.h"

namespace brimvale {

class Font;
class Typeface;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle };

/// Everything beside its characters that decides where a text's glyphs go.
struct TextFormat {
    const Font* font = nullptr;
    /// A side of zero sets no limit.
    Vec2 box{0};
    float size = 24;
    float minSize = 0;
    bool wrap = false;
    bool bold = true;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;

    bool operator==(const TextFormat&) const = default;
};

/// A text broken into lines and shrunk until it fits its box.
class TextLayout {
public:
    struct Glyph {
        char32_t character;
        Typeface* face;
        /// On the baseline, from the box's bottom left corner.
        Vec2 pen;
        std::optional<Color> color;
    };

    TextLayout() = default;
    TextLayout(std::span<const StyledCharacter> text, const TextFormat& format);

    float Size() const { return _size; }

    /// White space has none.
    const std::vector<Glyph>& Glyphs() const { return _glyphs; }

    /// The surface's origin is the box's bottom left corner.
    void Draw(DrawList& list, const Surface& surface, Color color, const TextMaterial* material) const;

private:
    float _size = 0;
    std::vector<Glyph> _glyphs;
};

} // namespace brimvale
