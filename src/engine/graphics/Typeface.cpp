#include "engine/graphics/Typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/Failure.h"
#include "engine/graphics/SdlSurface.h"

namespace brimvale {
namespace {

/// The library measures in whole pixels, which at this size are fine enough.
constexpr int kMeasuringEm = 1000;

bool IsKerned(char32_t character) {
    return character > ' ' && character <= '~' && (character < '0' || character > '9');
}

} // namespace

class Typeface::OpenFace {
public:
    OpenFace(const std::filesystem::path& file, int faceIndex) {
        if (TTF_Init() == 0) _font = TTF_OpenFontIndex(file.c_str(), _emPixels, faceIndex);
        if (!_font) {
            const std::string reason = SDL_GetError();
            TTF_Quit();
            throw FatalError("cannot read the font " + file.string() + ": " + reason);
        }
        TTF_SetFontHinting(_font, TTF_HINTING_NONE);
    }
    OpenFace(const OpenFace&) = delete;
    OpenFace& operator=(const OpenFace&) = delete;
    ~OpenFace() {
        TTF_CloseFont(_font);
        TTF_Quit();
    }

    TTF_Font* At(int emPixels) {
        if (std::exchange(_emPixels, emPixels) != emPixels) TTF_SetFontSize(_font, emPixels);
        return _font;
    }

    /// Between spaces, so that ink beyond the advances does not count.
    int Measure(const std::string& text) {
        int width = 0;
        TTF_SizeUTF8(At(kMeasuringEm), (" " + text + " ").c_str(), &width, nullptr);
        return width;
    }

private:
    TTF_Font* _font = nullptr;
    int _emPixels = kMeasuringEm;
};

Typeface::Typeface(std::filesystem::path file, int faceIndex)
    : _file(std::move(file)), _faceIndex(faceIndex) {}

Typeface::~Typeface() = default;

Typeface::OpenFace& Typeface::Opened() {
    if (!_open) _open = std::make_unique<OpenFace>(_file, _faceIndex);
    return *_open;
}

bool Typeface::HasGlyph(char32_t character) {
    return TTF_GlyphIsProvided32(Opened().At(kMeasuringEm), character) != 0;
}

float Typeface::Advance(char32_t character) {
    if (const auto known = _advances.find(character); known != _advances.end()) return known->second;
    int advance = 0;
    TTF_GlyphMetrics32(Opened().At(kMeasuringEm), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return _advances[character] = static_cast<float>(advance) / kMeasuringEm;
}

float Typeface::Kerning(char32_t first, char32_t second) {
    if (!IsKerned(first) || !IsKerned(second)) return 0;
    const char32_t pair = first << 8 | second;
    if (const auto known = _kernings.find(pair); known != _kernings.end()) return known->second;

    // The library's own kerning query does not read the tables that modern fonts use, but its shaping does.
    OpenFace& face = Opened();
    const std::string a(1, static_cast<char>(first));
    const std::string b(1, static_cast<char>(second));
    const int kerning = face.Measure(a + b) - face.Measure(a) - face.Measure(b) + face.Measure("");
    return _kernings[pair] = static_cast<float>(kerning) / kMeasuringEm;
}

Coverage Typeface::Rasterize(char32_t character, int emPixels) {
    TTF_Font* const font = Opened().At(emPixels);
    int inkLeft = 0;
    int inkTop = 0;
    TTF_GlyphMetrics32(font, character, &inkLeft, nullptr, nullptr, &inkTop, nullptr);

    // From black to white, a shaded glyph's palette index is its coverage.
    const SdlSurface line(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}),
                          SDL_FreeSurface);
    if (!line) return {};

    // The picture is a whole line, enlarged where ink lies left of the pen or above the ascent.
    Coverage glyph(std::min(inkLeft, 0), -std::max(inkTop, TTF_FontAscent(font)), line->w, line->h);
    const auto* row = static_cast<const std::uint8_t*>(line->pixels);
    for (int y = 0; y < glyph.height; ++y, row += line->pitch) std::copy_n(row, glyph.width, &glyph.At(0, y));
    return glyph.Cropped();
}

} // namespace brimvale
