/*
 * Follows a text from its markup to its glyphs: reading tags and UTF-8, breaking lines, fitting,
 * aligning and drawing. The markup and line tests work on plain values, while those on the
 * TextTest fixture open the built resources. Most of these go through Draw, which moves time on,
 * fills _list and returns the bounds of its quads; colours, batches and texture pages are then
 * read from _list itself.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/base/Failure.h"
#include "engine/graphics/GlyphCache.h"
#include "engine/graphics/LineBreaks.h"
#include "engine/graphics/Typeface.h"
#include "engine/scene/Time.h"
#include "engine/system/Resources.h"
#include "engine/ui/PlainText.h"
#include "support/basic/Folders.h"

namespace brimvale::test {
namespace {

std::u32string CharactersOf(const std::vector<StyledCharacter>& text) {
    std::u32string characters;
    for (const StyledCharacter& styled : text) characters += styled.character;
    return characters;
}

TEST(RichText, TagsNest) {
    // The inner colour ends before d, which returns to red while bold goes on, so closing a tag
    // must restore the style around it. The eight-digit colour carries an alpha of 0.
    const auto text = ParseRichText("a<color=#FF0000>b<b><color=#00ff0000>c</color>d</b></color>e");
    ASSERT_EQ(CharactersOf(text), U"abcde");
    EXPECT_FALSE(text[0].color || text[4].color || text[1].bold || text[4].bold);
    EXPECT_EQ(text[1].color, kPureRed);
    EXPECT_EQ(text[2].color, Color::Hex(0x00ff00, 0));
    EXPECT_EQ(text[3].color, kPureRed);
    EXPECT_TRUE(text[2].bold && text[3].bold);
    EXPECT_EQ(StripMarkup("<b>골드</b> <i>"), "골드 <i>");
}

TEST(RichText, BadInputIsHarmless) {
    // Closing tags that match nothing vanish, while unknown or malformed tags stay as text. Each
    // byte of broken UTF-8 becomes a replacement character of its own, be it a cut-off sequence,
    // an overlong one, a surrogate or a value above U+10FFFF. A broken lead byte must not swallow
    // the tag behind it.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"</b></color>x", U"x"},
        {"1 < 2 <i>", U"1 < 2 <i>"},
        {"<color=#12345>", U"<color=#12345>"},
        {"<color=#12345G>", U"<color=#12345G>"},
        {"<color=#123456", U"<color=#123456"},
        {"한😀", U"한😀"},
        {"\xE3\x81", U"\uFFFD\uFFFD"},
        {"\xE3<b>x", U"\uFFFDx"},
        {"\xC0\x80", U"\uFFFD\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(CharactersOf(ParseRichText(text)), shown) << text;
}

/// Every character is one em wide; the lines come back joined by bars.
std::u32string Broken(std::u32string_view text, float width, bool splitWords = false, bool balance = false) {
    std::vector<MeasuredCharacter> measured;
    for (const char32_t character : text) measured.push_back({character, 0, 1});
    const std::vector<TextLine> lines = BreakLines(measured, width, splitWords);
    std::u32string joined;
    for (const TextLine& line : balance ? Balanced(measured, lines) : lines) {
        joined.append(text.substr(line.begin, line.end - line.begin)).push_back('|');
    }
    return joined;
}

TEST(LineBreaks, FollowEachScriptsRules) {
    EXPECT_EQ(Broken(U"one two  three", 7), U"one two|three|");
    EXPECT_EQ(Broken(U"a\n\nb", 9), U"a||b|");
    // Korean breaks at the space: two more characters would fill the six, but the word moves down
    // whole.
    EXPECT_EQ(Broken(U"골드를 모으세요", 6), U"골드를|모으세요|");
    // Four characters would fit, but a full stop may not begin a line, so the one before it goes
    // down too.
    EXPECT_EQ(Broken(U"获得金币。好", 4), U"获得金|币。好|");
    EXPECT_EQ(Broken(U"これは「金」だ", 4), U"これは|「金」だ|");
    // A number stays whole, though two of its digits would still fit on the first line.
    EXPECT_EQ(Broken(U"获得1000金", 4), U"获得|1000|金|");
    // A word wider than the line sticks out unless words may be split.
    EXPECT_EQ(Broken(U"a lantern", 4), U"a|lantern|");
    EXPECT_EQ(Broken(U"a lantern", 4, true), U"a|lant|ern|");
    // A line takes at least one character, however narrow it is, or breaking could never get to
    // the end.
    EXPECT_EQ(Broken(U"ab", 0.5f, true), U"a|b|");
    // Filling each line in turn would give widths of 8 and 2; balancing gives 5 and 5.
    EXPECT_EQ(Broken(U"aa bb cc dd", 9, false, true), U"aa bb|cc dd|");
}

TEST(Font, AMissingOneIsFatal) {
    const TempFolder folder;
    Resources::Open(folder.Path());
    EXPECT_THROW(CheckFonts(), FatalError);

    std::filesystem::create_directory(folder / "Font");
    // Two fonts in place are not enough: one that is still missing must be fatal as well.
    for (const char* font : {"Font/Main.font", "Font/Japanese.font"}) {
        std::filesystem::copy_file(BuildFolder() / "resources" / font, folder / font);
    }
    Resources::Open(folder.Path());
    EXPECT_THROW(CheckFonts(), FatalError);
}

class TextTest : public testing::Test {
protected:
    TextTest() { Resources::Open(BuildFolder() / "resources"); }

    /// Draws one frame and gives the bounds of its glyphs, with their pixel of padding.
    Rect Draw(const TextGraphic& text, Vec2 box, float scale = 1) {
        // Makes each drawing a new frame, since the glyph cache may reuse its pages between frames
        // but not within one.
        Time::Advance(0.01);
        _list.Clear();
        text.Draw(_list, {{Vec2(0), box}, Vec2(0), {scale, 0}, {0, scale}}, 1);
        std::vector<Vec2> corners;
        for (const auto& quad : _list.Quads())
            corners.insert(corners.end(), quad.corners.begin(), quad.corners.end());
        return corners.empty() ? Rect{} : BoundsOf(corners);
    }

    const TextMaterial _outlined{"outlined", kPureRed, 0.1f};
    Text _text;
    DrawList _list;
};

TEST_F(TextTest, FontsCoverAllFourScriptsAndKernLettersButNotDigits) {
    CheckFonts();
    for (const char32_t character : {U'g', U'골', U'币', U'ゴ'})
        EXPECT_TRUE(Font::Main().HasGlyph(character));
    EXPECT_FALSE(Font::Main().HasGlyph(U'\U0001F600'));

    Typeface& face = Font::Main().Face(true);
    EXPECT_LT(face.Kerning('T', 'o'), 0);
    // Digits share one advance and are not kerned, so a running number does not shift sideways.
    EXPECT_EQ(face.Kerning('7', '.'), 0);
    EXPECT_EQ(face.Advance('1'), face.Advance('8'));
}

TEST_F(TextTest, ShrinksJustEnoughToStayInItsBox) {
    const Vec2 box(150, 60);
    _text.size = 30;
    for (const bool wrap : {false, true}) {
        for (const char* words :
             {"Survive 30 seconds to keep all of your gold", "坚持三十秒即可保留全部金币。",
              "30초 동안 살아남으면 골드를 가져갑니다", "Antidisestablishmentarianisms"}) {
            _text.text = words;
            _text.wrap = wrap;
            const Rect ink = Draw(_text, box);
            EXPECT_LT(_text.FittedSize(box), 30) << words;
            EXPECT_TRUE(ink.min.x >= -2 && ink.max.x <= box.x + 2) << words;
            EXPECT_TRUE(ink.min.y >= -4 && ink.max.y <= box.y + 2) << words;
            // In a box of 150 by 60 the ink must reach 127.5 across or 51 up, so shrinking further
            // than needed fails as well.
            EXPECT_TRUE(ink.Size().x > box.x * 0.85f || ink.Size().y > box.y * 0.85f) << words;
        }
    }
    _text.text = "OK";
    EXPECT_EQ(_text.FittedSize(box), 30);
}

TEST_F(TextTest, AlignsByItsInk) {
    _text.size = 40;
    for (const char* words : {"HH", "国国"}) {
        _text.text = words;
        EXPECT_LT(glm::length(Draw(_text, {200, 100}).Center() - Vec2(100, 50)), 1.6f) << words;
    }
    _text.align = Align::Right;
    _text.verticalAlign = VerticalAlign::Top;
    EXPECT_LT(glm::length(Draw(_text, {200, 100}).max - Vec2(198, 97)), 3);
}

TEST_F(TextTest, OutlinesLieBeneathAllFillsAndOnlyRichTextReadsTags) {
    _text.text = "A <color=#0000FF>B</color>";
    _text.material = &_outlined;
    Draw(_text, {200, 50});
    std::vector<Pixel> colors;
    for (const auto& quad : _list.Quads()) colors.push_back(quad.color);
    // The space gives no quad. Both outlines come first, so neither can cover its neighbour's
    // fill, and the colour tag changes the fill alone.
    EXPECT_EQ(colors,
              (std::vector{ToPixel(kPureRed), ToPixel(kPureRed), ToPixel(kWhite), Pixel{0, 0, 255, 255}}));
    EXPECT_EQ(_list.Batches().size(), 1u);

    PlainText plain;
    plain.text = "<b>A";
    Draw(plain, {200, 50});
    EXPECT_EQ(_list.Quads().size(), 4u);
}

TEST_F(TextTest, ATickingOrEasingTextSoonDrawsNoNewGlyphs) {
    _text.material = &_outlined;
    _text.size = 56;
    _text.text = "0123456789.";
    Draw(_text, {500, 80});
    const Texture& page = *_list.Batches().front().texture;
    const auto revision = page.Revision();

    for (int tick = 0; tick < 200; ++tick) {
        // The text runs from 0.0 to 28.99 while the scale grows from 0.5 to 1 by tick 50. Its
        // characters were all drawn before the loop, so an unchanged revision shows that the
        // different scales share those glyphs.
        _text.text = std::to_string(tick / 7) + "." + std::to_string(tick % 100);
        Draw(_text, {500, 80}, std::min(1.0f, 0.5f + static_cast<float>(tick) / 100));
    }
    EXPECT_EQ(page.Revision(), revision);
    EXPECT_EQ(GlyphCache::Shared().PageCount(), 1u);
}

TEST_F(TextTest, TheGlyphCacheReusesItsPagesButNeverWithinAFrame) {
    GlyphCache cache;
    const auto get = [&](int index) {
        return cache.Get({&Font::Main().Face(true), static_cast<char32_t>(U'가' + index), 1000, 0, 0});
    };
    // One glyph a frame: pages from earlier frames are free for reuse, so the count stops at the
    // limit.
    for (int i = 0; i < 120; ++i) {
        Time::Advance(0.01);
        get(i);
    }
    EXPECT_EQ(cache.PageCount(), GlyphCache::kPageLimit);

    const GlyphCache::Glyph first = get(0);
    // All in one frame: quads already drawn may still point at these glyphs, so the cache must go
    // over its limit rather than overwrite them.
    for (int i = 1; i < 120; ++i) get(i);
    EXPECT_GT(cache.PageCount(), GlyphCache::kPageLimit);
    EXPECT_EQ(get(0).texture, first.texture);
    EXPECT_EQ(get(0).source, first.source);
}

} // namespace
} // namespace brimvale::test
