#pragma once

#include <span>
#include <vector>

namespace brimvale {

/// A character and the room it takes, in ems.
struct MeasuredCharacter {
    char32_t character;
    /// Added before it, unless it begins a line.
    float kerning;
    float advance;
};

/// A run of characters, without the white space at its end.
struct TextLine {
    std::size_t begin;
    std::size_t end;
    float width;
};

bool IsWhiteSpace(char32_t character);

/// Breaks at line feeds, and wherever a line would get too wide: at spaces, and between Chinese and Japanese
/// characters unless that strands punctuation. A word too long for any line sticks out, or is split if
/// allowed.
std::vector<TextLine> BreakLines(std::span<const MeasuredCharacter> text, float maxWidth, bool splitWords);

float WidthOf(const std::vector<TextLine>& lines);

/// As many lines, but as narrow as they can be, so that the last is not left with a lone word.
std::vector<TextLine> Balanced(std::span<const MeasuredCharacter> text, std::vector<TextLine> lines);

} // namespace brimvale
