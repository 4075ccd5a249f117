/*
 * Fits measured text into lines with a greedy scan. NextBreak walks forward from one start,
 * BreakLines calls it again from where it says the next line begins, and Balanced repeats the
 * whole process at shrinking widths. Nothing is kept between calls.
 */
#include "engine/graphics/LineBreaks.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace brimvale {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"、。，．！？：；）］｝〉》」』】〕・ー々〜～…％”’ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ,.!?:;)]}%";
constexpr std::u32string_view kNeverLast = U"（［｛〈《「『【〔“‘([{";

/// Kana, ideographs and their punctuation. Korean has spaces, and wraps at them.
bool IsWrittenWithoutSpaces(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFF9F) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsWhiteSpace(before)) return true;
    return (IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after)) &&
           kNeverFirst.find(after) == std::u32string_view::npos &&
           kNeverLast.find(before) == std::u32string_view::npos;
}

struct Break {
    TextLine line;
    /// Empty after the last line.
    std::optional<std::size_t> next;
};

Break NextBreak(std::span<const MeasuredCharacter> text, std::size_t begin, float maxWidth, bool splitWords) {
    TextLine line{begin, begin, 0};
    std::optional<Break> lastChance;
    float pen = 0;
    for (std::size_t i = begin; i < text.size(); ++i) {
        const auto [character, kerning, advance] = text[i];
        if (character == '\n') return {line, i + 1};
        pen += (i > begin ? kerning : 0) + advance;
        // White space moves the pen but not the line's end, so spaces alone do not make a line too
        // wide.
        if (IsWhiteSpace(character)) continue;

        // The first visible character is taken whatever its width, so that a line makes progress
        // even if nothing fits.
        if (line.end > begin) {
            // The chance is noted before the width is tested, so a break right before the
            // overflowing character counts. With "ab cd ef", advances of 1 and a width of 5, the
            // `e` brings the pen to 7 and the line ends after "cd".
            if (CanBreakBetween(text[i - 1].character, character)) lastChance = {line, i};
            if (pen > maxWidth && lastChance) return *lastChance;
            if (pen > maxWidth && splitWords) return {line, i};
        }
        line = {begin, i + 1, pen};
    }
    return {line, std::nullopt};
}

} // namespace

bool IsWhiteSpace(char32_t character) {
    return character <= ' ' || character == U'\u3000';
}

std::vector<TextLine> BreakLines(std::span<const MeasuredCharacter> text, float maxWidth, bool splitWords) {
    std::vector<TextLine> lines;
    for (std::optional<std::size_t> begin = 0; begin;) {
        const Break found = NextBreak(text, *begin, maxWidth, splitWords);
        lines.push_back(found.line);
        begin = found.next;
    }
    return lines;
}

// Needs at least one line, which BreakLines gives even for an empty text.
float WidthOf(const std::vector<TextLine>& lines) {
    return std::ranges::max(lines, {}, &TextLine::width).width;
}

std::vector<TextLine> Balanced(std::span<const MeasuredCharacter> text, std::vector<TextLine> lines) {
    constexpr float kNarrowing = 0.01f;
    while (true) {
        // Each round must beat the last width, or the loop ends. "ab cd e" in lines of 5 and 1
        // becomes "ab" and "cd e", 4 wide; the next try needs three lines and is dropped.
        const float width = WidthOf(lines) - kNarrowing;
        std::vector<TextLine> narrower = BreakLines(text, width, false);
        if (narrower.size() != lines.size() || WidthOf(narrower) >= width) return lines;
        lines = std::move(narrower);
    }
}

} // namespace brimvale
