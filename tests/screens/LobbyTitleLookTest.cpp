#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/graphics/Texture.h"
#include "engine/system/Preferences.h"
#include "support/basic/Folders.h"
#include "support/game/TestGame.h"

// How the rank pill under the lobby's title reads, as the player sees it in a picture.
namespace brimvale::test {
namespace {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
};

/// The rectangle, in pixels, of the first object of that name in the driver's tree.
Rect RectOf(const std::string& tree, const std::string& name) {
    Rect rect;
    const std::size_t line = tree.find(" " + name + " [");
    if (line == std::string::npos || std::sscanf(tree.c_str() + line + name.size() + 1, " [%f,%f %fx%f]",
                                                 &rect.x, &rect.y, &rect.width, &rect.height) != 4) {
        ADD_FAILURE() << name << " is not shown";
    }
    return rect;
}

class RankPill : public testing::TestWithParam<const char*> {};

// Each label once had a fixed width, so that in some languages the dot stuck to the rank and a gap opened
// after it.
TEST_P(RankPill, ItsTwoTextsSitEvenlyAboutTheDotInEveryLanguage) {
    const std::string language = GetParam();
    TempFolder folder;
    TestGame game({.beforeFirstFrame = [&language] { Preferences::SetString("lang", language); }});
    const std::string tree = game.Play("wait 1\ntree");
    game.Shot(folder / "lobby.png");
    const Texture picture(folder / "lobby.png");
    const Rect dot = RectOf(tree, "Dot");
    const Rect pill = RectOf(tree, "Pill");

    // The texts are lilac on the pill's smoke; the trophy is gold and the backdrop's stars are dimmed by it.
    const auto any = [&](int x, auto&& wanted) {
        for (int y = static_cast<int>(pill.y) + 6; y < static_cast<int>(pill.y + pill.height) - 6; ++y) {
            if (wanted(picture.Pixels()[y * picture.Width() + x])) return true;
        }
        return false;
    };
    const auto hasText = [&](int x) { return any(x, [](Pixel p) { return p.r > 150 && p.b > 170; }); };
    const auto hasGold = [&](int x) {
        return any(x, [](Pixel p) { return p.r > 200 && p.g > 120 && p.b < 110; });
    };
    int left = static_cast<int>(dot.x) - 1;
    while (left > pill.x && !hasText(left)) --left;
    int right = static_cast<int>(dot.x + dot.width) + 1;
    while (right < pill.x + pill.width && !hasText(right)) ++right;

    const float gapBefore = dot.x - left;
    const float gapAfter = right - (dot.x + dot.width);
    EXPECT_NEAR(gapBefore, gapAfter, 4) << language;
    EXPECT_LT(gapAfter, 16) << language;

    int first = static_cast<int>(pill.x);
    while (first < dot.x && !hasGold(first)) ++first;
    int last = static_cast<int>(pill.x + pill.width) - 1;
    while (last > dot.x && !hasText(last)) --last;
    EXPECT_NEAR(first - pill.x, pill.x + pill.width - last, 6) << language << ": the row is centred";
}

INSTANTIATE_TEST_SUITE_P(Languages, RankPill, testing::Values("Korean", "En", "Zh", "Jp"));

} // namespace
} // namespace brimvale::test
