/*
 * Checks that the fonts can draw the texts the game shows, both those in the localisation table
 * and those written into templates. Both tests pass each text to `Missing`, which returns the
 * characters without a glyph, and expect an empty set. A failure names the row or object and lists
 * the code points.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>

#include "BuiltTemplates.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/LineBreaks.h"
#include "engine/graphics/RichText.h"
#include "engine/system/Resources.h"
#include "engine/ui/Text.h"
#include "support/game/TestGame.h"
#include "tables/Tables.h"

namespace brimvale::test {
namespace {

// Throws instead of returning null, so a wrong path stops the test with a message that names it.
const Font& FontAt(std::string_view path) {
    const Font* font = Resources::Load<Font>(path);
    if (!font) throw std::runtime_error("there is no font " + std::string(path));
    return *font;
}

/// The characters of the text that the font cannot draw in both weights, as "U+XXXX 'c'".
std::set<std::string> Missing(const Font& font, std::string_view text) {
    std::set<std::string> missing;
    // The text is parsed as rich text first, so the check runs on the styled characters that come
    // out and not on the raw string.
    for (const StyledCharacter& styled : ParseRichText(text)) {
        const char32_t character = styled.character;
        // Control characters and white space need no glyph, so a line break in a text is not
        // reported.
        if (character < 0x20 || IsWhiteSpace(character) || font.HasGlyph(character)) continue;
        // The cast makes fmt print a number, so U+E000 comes out as `U+E000`. The set reports a
        // repeated character once.
        missing.insert(fmt::format("U+{:04X}", static_cast<std::uint32_t>(character)));
    }
    return missing;
}

std::string Listed(const std::set<std::string>& characters) {
    return fmt::format("{}", fmt::join(characters, " "));
}

TEST(Glyphs, EveryTextHasAGlyphInItsLanguagesFont) {
    TestGame game;
    const Font& main = FontAt(Font::kMain);
    const Font& japanese = FontAt(Font::kJapanese);
    // No font draws a private-use character, so a gap would be seen.
    ASSERT_FALSE(Missing(main, "\uE000").empty());

    for (const RowLocalize& row : Tables::Localize()) {
        // The members are references into the row and the fonts, so nothing is copied, and they
        // stay valid for this pass of the loop.
        const struct {
            const char* language;
            const std::string& text;
            const Font& font;
        } texts[] = {{"Korean", row.Korean, main},
                     {"En", row.En, main},
                     {"Zh", row.Zh, main},
                     {"Jp", row.Jp, japanese}};
        for (const auto& [language, text, font] : texts) {
            const std::set<std::string> missing = Missing(font, text);
            EXPECT_TRUE(missing.empty()) << row.Key << " in " << language << ": " << Listed(missing);
        }
    }
}

// A text that a builder writes out, such as "x1" or a symbol, is shown in every language's font.
TEST(Glyphs, EveryTextWrittenIntoATemplateHasAGlyphInBothFonts) {
    // The game is started before the templates are built, and as the earlier local it also
    // outlives them.
    TestGame game;
    const Font& main = FontAt(Font::kMain);
    const Font& japanese = FontAt(Font::kJapanese);
    const BuiltTemplates built;
    built.ForEachObject([&](const std::string& path, const SceneObject& object) {
        // Objects without a `Text` component are passed over. Templates that failed to build are
        // not visited at all.
        if (const auto* text = object.Get<Text>()) {
            for (const Font* font : {&main, &japanese}) {
                const std::set<std::string> missing = Missing(*font, text->text);
                EXPECT_TRUE(missing.empty()) << path << " " << object.Name() << ": " << Listed(missing);
            }
        }
    });
}

} // namespace
} // namespace brimvale::test
