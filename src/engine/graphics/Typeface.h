#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/graphics/Coverage.h"

namespace brimvale {

/// One face of a font file, which is opened when first used. Measures are in ems and unhinted, so that text
/// breaks in the same places at every screen size.
class Typeface {
public:
    Typeface(std::filesystem::path file, int faceIndex);
    ~Typeface();

    bool HasGlyph(char32_t character);
    float Advance(char32_t character);

    /// What to add to the advance between two Latin characters. Digits get none, so that numbers stand still.
    float Kerning(char32_t first, char32_t second);

    /// The glyph around its pen position; empty if it has no ink.
    Coverage Rasterize(char32_t character, int emPixels);

private:
    class OpenFace;

    OpenFace& Opened();

    std::filesystem::path _file;
    int _faceIndex;
    std::unique_ptr<OpenFace> _open;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<char32_t, float> _kernings;
};

} // namespace brimvale
