/*
 * Turns styled text into placed glyphs and paints them. The constructor measures the characters in
 * ems, searches for a size at which the broken lines fit the box, breaks the text again at that
 * size and walks a pen along the lines. Draw then paints the kept glyphs through a GlyphPainter,
 * which fetches their pictures from the shared glyph cache. The screen's scale matters only in
 * painting, so it does not move line breaks.
 */
#include "engine/graphics/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/graphics/Font.h"
#include "engine/graphics/GlyphCache.h"
#include "engine/graphics/LineBreaks.h"
#include "engine/graphics/Typeface.h"
#include "engine/system/Screen.h"

namespace brimvale {
namespace {

// In ems. A line is one em high, around the middle of capitals, digits and ideographs, which nearly coincide.
constexpr float kLinePitch = 1.3f;
constexpr float kMiddleAboveBaseline = 0.37f;

/// Text shrinks in these steps, so that the glyph cache sees few sizes.
constexpr float kSizeStep = 0.5f;
/// Up to this em, in pixels, spacing looks uneven unless glyphs can stand between pixels.
constexpr float kLargestFinelyPlaced = 40;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

Typeface& FaceOf(const StyledCharacter& styled, const TextFormat& format) {
    return (format.font ? *format.font : Font::Main()).Face(format.bold || styled.bold);
}

// Gives one entry for each character, so the same index serves both the text and its measures. A
// tab counts as a space, and other control characters have no width.
std::vector<MeasuredCharacter> Measure(std::span<const StyledCharacter> text, const TextFormat& format) {
    std::vector<MeasuredCharacter> measured;
    char32_t before = 0;
    for (const StyledCharacter& styled : text) {
        Typeface& face = FaceOf(styled, format);
        const char32_t character = styled.character == '\t' ? U' ' : styled.character;
        measured.push_back(
            {character, face.Kerning(before, character), character < ' ' ? 0 : face.Advance(character)});
        before = character;
    }
    return measured;
}

float HeightOf(const std::vector<TextLine>& lines) {
    // The pitch counts only between lines: three lines take 1 + 2 * 1.3 = 3.6 ems.
    return 1 + static_cast<float>(lines.size() - 1) * kLinePitch;
}

/// A side of zero sets no limit.
float Room(float side) {
    if (side > 0) return side;
    return kNoLimit;
}

/// The box in ems.
Vec2 RoomAt(float size, const TextFormat& format) {
    return Vec2(Room(format.box.x), Room(format.box.y)) / size;
}

std::vector<TextLine> LinesAt(float size, std::span<const MeasuredCharacter> text, const TextFormat& format) {
    // Without wrap no width limit is passed on, so a long line can fit only by shrinking.
    return BreakLines(text, format.wrap ? RoomAt(size, format).x : kNoLimit, size < format.minSize);
}

float LargestFittingSize(std::span<const MeasuredCharacter> text, const TextFormat& format) {
    const auto fits = [&](float size) {
        const Vec2 room = RoomAt(size, format);
        const std::vector<TextLine> lines = LinesAt(size, text, format);
        return HeightOf(lines) <= room.y && WidthOf(lines) <= room.x;
    };
    // The wanted size is tried first, so text that fits it is not rounded to a step.
    if (text.empty() || fits(format.size)) return format.size;

    float fitting = 1;
    float tooLarge = std::ceil(format.size / kSizeStep);
    // A binary search in whole steps, which takes it that text fitting at one size also fits at
    // smaller ones. From size 24 it starts between 1 and 48 and tries step 24, which is size 12.
    // The lowest step is never tested, so 0.5 comes back even if nothing fits.
    while (tooLarge - fitting > 1) {
        const float middle = std::floor((fitting + tooLarge) / 2);
        (fits(middle * kSizeStep) ? fitting : tooLarge) = middle;
    }
    return fitting * kSizeStep;
}

/// Draws one text's glyphs at the screen's own pixel size, whatever the scale of the surface.
class GlyphPainter {
public:
    GlyphPainter(DrawList& list, const Surface& surface, float size)
        : _list(list),
          _surface(surface),
          _emPixels(std::min(size * Screen::Scale(), GlyphCache::kLargestEm)) {
        // One picture pixel in surface units: size 20 at a screen scale of 2 gives a 40 pixel em
        // and a factor of 0.5. When the em is capped, the factor grows and the picture is
        // enlarged.
        _xPixel = surface.xAxis * (size / _emPixels);
        _yPixel = surface.yAxis * (size / _emPixels);
        // Holds only when picture pixels match screen pixels, unturned and unscaled; otherwise
        // rounding the position would make moving text jump.
        _snaps = glm::length(_xPixel - Vec2(1, 0)) + glm::length(_yPixel - Vec2(0, 1)) < 1e-3f;
    }

    /// The outline's width is in ems.
    void Paint(const TextLayout::Glyph& glyph, Vec2 offset, float outline, Color color) const {
        if (color.a <= 0) return;

        Surface pen{_surface.ToScreen(glyph.pen + offset), _xPixel, _yPixel};
        int shift = 0;
        if (_snaps) {
            const float steps = _emPixels <= kLargestFinelyPlaced ? GlyphCache::kSteps : 1;
            const float x = std::round(pen.origin.x * steps) / steps;
            pen = {Vec2(std::floor(x), std::round(pen.origin.y))};
            // What is left of x after the whole pixel selects a picture drawn that much further
            // right. With four steps, x = 10.25 would give pixel 10 and shift 1.
            shift = static_cast<int>((x - pen.origin.x) * GlyphCache::kSteps);
        }
        const GlyphCache::Glyph cached =
            GlyphCache::Shared().Get({glyph.face, glyph.character, Steps(1), Steps(outline), shift});
        if (cached.texture) _list.Add(*cached.texture, cached.source, pen, cached.rect, color);
    }

private:
    // Whole steps make nearly equal sizes share one cache entry.
    int Steps(float ems) const { return static_cast<int>(std::lround(ems * _emPixels * GlyphCache::kSteps)); }

    DrawList& _list;
    Surface _surface;
    float _emPixels;
    Vec2 _xPixel{0};
    Vec2 _yPixel{0};
    bool _snaps = false;
};

} // namespace

TextLayout::TextLayout(std::span<const StyledCharacter> text, const TextFormat& format) {
    // Written as a negation so that NaN is turned away too; the layout then stays empty.
    if (!(format.size > 0)) return;
    const std::vector<MeasuredCharacter> measured = Measure(text, format);
    _size = LargestFittingSize(measured, format);
    std::vector<TextLine> lines = LinesAt(_size, measured, format);
    if (format.wrap && format.align == Align::Center) lines = Balanced(measured, std::move(lines));

    const float spareAbove = format.verticalAlign == VerticalAlign::Top ? 0 : 0.5f;
    const float spareBefore = format.align == Align::Left ? 0 : format.align == Align::Center ? 0.5f : 1;
    // Measured up from the box's bottom: text 60 high in the middle of a box of 100 has its top at
    // 80. With no box height it is centred on zero, with its top at 30.
    const float top = format.box.y - (format.box.y - HeightOf(lines) * _size) * spareAbove;

    // The first baseline lies 0.5 + 0.37 ems below the top, which is 17.4 at size 20.
    Vec2 pen(0, top - (0.5f + kMiddleAboveBaseline) * _size);
    for (const TextLine& line : lines) {
        pen.x = (format.box.x - line.width * _size) * spareBefore;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const auto [character, kerning, advance] = measured[i];
            // At the start of a line, the character this kerning refers to is on the line before.
            if (i > line.begin) pen.x += kerning * _size;
            if (!IsWhiteSpace(character))
                _glyphs.push_back({character, &FaceOf(text[i], format), pen, text[i].color});
            pen.x += advance * _size;
        }
        pen.y -= kLinePitch * _size;
    }
}

void TextLayout::Draw(DrawList& list, const Surface& surface, Color color,
                      const TextMaterial* material) const {
    // This also keeps the painter from dividing by an em of zero.
    if (_glyphs.empty() || _size * Screen::Scale() < 1) return;
    const GlyphPainter painter(list, surface, _size);

    const auto paintBeneath = [&](Vec2 offset, Color shade) {
        for (const Glyph& glyph : _glyphs) {
            // It shows through a translucent fill, so it fades faster than that.
            const float opacity = color.a * glyph.color.value_or(kWhite).a;
            painter.Paint(glyph, offset, material->outlineWidth, shade.Faded(opacity * opacity));
        }
    };
    if (material) {
        // Each layer covers the whole text before the next begins, so no glyph's outline or shadow
        // falls on a neighbour's letter.
        paintBeneath(material->shadowOffset * _size, material->shadowColor);
        if (material->outlineWidth > 0) paintBeneath(Vec2(0), material->outlineColor);
    }
    for (const Glyph& glyph : _glyphs)
        painter.Paint(glyph, Vec2(0), 0, glyph.color ? glyph.color->Faded(color.a) : color);
}

} // namespace brimvale
