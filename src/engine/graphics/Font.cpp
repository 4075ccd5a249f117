/*
 * Reads a JSON description that names a regular and a bold typeface file beside it, with one face
 * index for both. Main and CheckFonts go through Require, which turns a font that cannot be found
 * into a FatalError.
 */
#include "engine/graphics/Font.h"

#include <nlohmann/json.hpp>

#include "engine/base/Failure.h"
#include "engine/base/Files.h"
#include "engine/graphics/Typeface.h"
#include "engine/system/Resources.h"

namespace brimvale {
namespace {

const Font& Require(std::string_view path) {
    if (const Font* font = Resources::Load<Font>(path)) return *font;
    throw FatalError("the font " + std::string(path) + " is missing from the resource folder");
}

} // namespace

Font::Font(const std::filesystem::path& description) : Resource(description.stem().string()) {
    try {
        const auto json = nlohmann::json::parse(ReadFile(description));
        const auto typeface = [&](const char* weight) {
            const auto file = description.parent_path() / json.at(weight).get<std::string>();
            // Tested now because the typeface opens its file later, when a missing one would
            // surface in the middle of drawing.
            if (!std::filesystem::is_regular_file(file))
                throw std::runtime_error(file.string() + " is missing");
            return std::make_unique<Typeface>(file, json.at("face").get<int>());
        };
        _regular = typeface("regular");
        _bold = typeface("bold");
    } catch (const std::exception& failure) {
        throw FatalError("cannot read the font " + Name() + ": " + failure.what());
    }
}

// Defined here because deleting the typefaces needs their complete type, which the header only
// declares.
Font::~Font() = default;

const Font& Font::Main() {
    // Looked up on the first call only.
    static const Font& main = Require(kMain);
    return main;
}

bool Font::HasGlyph(char32_t character) const {
    return _regular->HasGlyph(character) && _bold->HasGlyph(character);
}

void CheckFonts() {
    Require(Font::kMain);
    Require(Font::kJapanese);
}

} // namespace brimvale
