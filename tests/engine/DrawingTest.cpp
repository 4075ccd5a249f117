/*
 * Tests the way from textures and sprites to pixels. Shapes go into a DrawList, which groups them
 * into batches, and a Picture renders that list in memory so that single pixels can be checked.
 * Sprites are drawn straight from an atlas or through an Image, which cuts them into quads to fit
 * its size. Source rectangles are in texels, and a picture's y counts upwards, so its highest row
 * is the first one saved.
 */
#include <gtest/gtest.h>

#include "engine/base/Failure.h"
#include "engine/base/Files.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/system/Resources.h"
#include "engine/ui/Image.h"
#include "support/basic/Folders.h"

namespace brimvale::test {
namespace {

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Rect kOneTexel{{0, 0}, {1, 1}};

TEST(DrawList, BatchesByTextureBlendAndClipAndDropsWhatCannotShow) {
    const Texture first(1, 1, {}), second(1, 1, {});
    const Rect square{{0, 0}, {10, 10}};
    DrawList list;
    list.Add(first, kOneTexel, {}, square, kWhite);
    // Fully transparent, so it is dropped and does not split the two quads of the first texture
    // around it, which share one batch of 2.
    list.Add(second, kOneTexel, {}, square, kTransparent);
    list.Add(first, kOneTexel, {}, square, kPureRed);
    list.Add(first, kOneTexel, {}, square, kWhite, Blend::Additive);
    list.Add(second, kOneTexel, {}, square, kWhite);
    list.PushClip({{2, 2}, {20, 20}});
    // Clips nest: this one is cut with the one before, which leaves 2 to 5 on both axes. The last
    // quad, from 6 to 9, lies outside and is dropped.
    list.PushClip({{0, 0}, {5, 5}});
    list.Add(second, kOneTexel, {}, square, kWhite);
    list.Add(second, kOneTexel, {}, {{6, 6}, {9, 9}}, kWhite);

    ASSERT_EQ(list.Batches().size(), 4u);
    EXPECT_EQ(list.Batches().front().count, 2u);
    EXPECT_EQ(list.Batches().back().count, 1u);
    EXPECT_EQ(list.Batches().back().clip, (Rect{{2, 2}, {5, 5}}));
}

TEST(Picture, FiltersBlendsAndClipsAndSurvivesSaving) {
    Texture redOverBlue(1, 2, {255, 0, 0, 255});
    redOverBlue.EditRow(1)[0] = {0, 0, 255, 255};
    const Texture white(1, 1, {255, 255, 255, 255});
    DrawList list;
    list.Add(redOverBlue, {{0, 0}, {1, 2}}, {}, {{0, 0}, {3, 9}}, kWhite);
    list.PushClip({{1, 0}, {2, 9}});
    // Adds 0.2 of full green, 255 * 0.2 = 51, on top of what is there. The clip confines it to
    // column 1, so column 2 keeps a green of 0.
    list.Add(white, kOneTexel, {}, {{0, 0}, {3, 9}}, Color::Hex(0x00ff00, 0.2f), Blend::Additive);

    const Picture picture(list, {4, 9});
    EXPECT_EQ(picture.At(0, 8), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(picture.At(1, 0), (Pixel{0, 51, 255, 255}));
    // Row 4 is the middle of the nine, where filtering mixes red and blue evenly. Column 3 lies
    // beyond the quad and shows the black background.
    EXPECT_NEAR(picture.At(2, 4).r, 128, 1);
    EXPECT_EQ(picture.At(2, 4).g, 0);
    EXPECT_EQ(picture.At(3, 4), kBlack);

    const TempFolder folder;
    picture.Save(folder / "shot.png");
    EXPECT_EQ(Texture(folder / "shot.png").Pixels().front(), picture.At(0, 8));
    EXPECT_THROW(picture.Save(folder / "missing/shot.png"), std::runtime_error);
}

TEST(Texture, TellsWhichRowsACopyLacks) {
    Texture texture(4, 8, {});
    texture.EditRow(0);
    const auto copied = texture.Revision();
    texture.EditRow(5);
    texture.EditRow(3);
    // The answer is one span of rows: edits to 5 and 3 give a start of 3 and a height of 3, with
    // the untouched row 4 included. Row 0 was edited before the copy and stays out.
    EXPECT_EQ(texture.ChangedSince(copied).y, 3);
    EXPECT_EQ(texture.ChangedSince(copied).height, 3);
    EXPECT_EQ(texture.ChangedSince(texture.Revision()).height, 0);
}

// Holds a white sprite of 32 units with two levels side by side on one page, 64 and 32 texels
// wide.
class ImageTest : public testing::Test {
protected:
    ImageTest() {
        _sprite.size = {32, 32};
        _sprite.levels = {{{0, 0}, {64, 64}}, {{64, 0}, {96, 32}}};
        _image.sprite = &_sprite;
    }

    // The result refers to the shared list, so the next call replaces it. White at half opacity
    // over black gives 128, which tells a pixel covered once from one missed or covered twice.
    const std::vector<DrawList::Quad>& Draw(Vec2 size, const Surface& surface = {}) {
        _list.Clear();
        _image.Draw(_list, {{Vec2(0), size}, surface.origin, surface.xAxis, surface.yAxis}, 0.5f);
        return _list.Quads();
    }

    Texture _page{96, 64, {255, 255, 255, 255}};
    Sprite _sprite{"tile", _page};
    Image _image;
    DrawList _list;
};

TEST_F(ImageTest, SlicesAndTilesCoverEveryPixelExactlyOnce) {
    _sprite.border = {12, 10, 12, 10};
    for (const Fit fit : {Fit::Stretch, Fit::Backdrop}) {
        // The width of 15 and the height of 13 are less than two borders together, so the corners
        // have to shrink there as well.
        for (const Vec2 size : {Vec2(70.3f, 41.5f), Vec2(15, 50), Vec2(60, 13)}) {
            for (const float degrees : {0.0f, 33.0f}) {
                _image.fit = fit;
                const Surface surface = Surface{{40.5f, 5.5f}}.Turned(degrees);
                Draw(size, surface);
                const Picture picture(_list, {120, 120});
                // Stays 1.5 units inside the outline, because pixels on a turned edge may be
                // covered in part. The half-unit steps are fine enough to meet the seams between
                // the pieces.
                for (float y = 1.5f; y < size.y - 1.5f; y += 0.5f) {
                    for (float x = 1.5f; x < size.x - 1.5f; x += 0.5f) {
                        const Vec2 pixel = surface.ToScreen({x, y});
                        ASSERT_EQ(picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).r, 128)
                            << size.x << " wide, turned " << degrees;
                    }
                }
            }
        }
    }
}

TEST_F(ImageTest, CornersKeepTheirSizeUntilTheyMustShrink) {
    _sprite.border = Vec4(12);
    EXPECT_EQ(Draw({200, 100}).front().corners[2], Vec2(12, 12));
    // Two borders of 12 need 24 but the height is 12, so they are halved. The width is halved with
    // them, which keeps the corner's proportions.
    EXPECT_EQ(Draw({200, 12}).front().corners[2], Vec2(6, 6));
}

TEST_F(ImageTest, ContainsAndPicksTheSmallestSufficientLevel) {
    _image.fit = Fit::Contain;
    // The square sprite fits at 32 by 32 and is centred: (100 - 32) / 2 = 34.
    EXPECT_EQ(BoundsOf(Draw({100, 32}).front().corners), (Rect{{34, 0}, {66, 32}}));
    EXPECT_EQ(Draw({100, 32}).front().source, _sprite.levels[1]);
    // At 40 pixels the 32-texel level is too small, so the next larger is taken. At 500 neither
    // suffices and the largest serves.
    EXPECT_EQ(Draw({100, 40}).front().source, _sprite.levels[0]);
    EXPECT_EQ(Draw({500, 500}).front().source, _sprite.levels[0]);
}

TEST(SpriteAtlas, FindsBakedSpritesAcrossAtlases) {
    Resources::Open(BuildFolder() / "resources");
    ASSERT_TRUE(FindSprite("card") && FindSprite("pickup_gold"));
    EXPECT_TRUE(FindSprite("card")->HasBorder());
    EXPECT_EQ(FindSprite("no_such_sprite"), nullptr);
}

TEST(SpriteAtlas, ReadsPixelsOnlyForAPictureAndReportsDamage) {
    const TempFolder folder;
    ReplaceFile(folder / "a.json", R"({"image": "absent.png", "sprites": [
        {"name": "dot", "size": [4, 4], "pivot": [0, 0], "levels": [[0, 0, 8, 8]]}]})");
    // The image file does not exist, yet loading and drawing succeed. The failure comes when a
    // Picture needs the pixels.
    const SpriteAtlas atlas(folder / "a.json");
    DrawList list;
    atlas.Sprites().at(0).Draw(list, {}, {{0, 0}, {4, 4}}, kWhite);
    EXPECT_THROW(Picture(list, {4, 4}), FatalError);

    ReplaceFile(folder / "a.json", R"({"image": "a.png", "sprites": [{"name": 1}]})");
    // Here the description itself is malformed, so the constructor already fails.
    EXPECT_THROW(SpriteAtlas(folder / "a.json"), FatalError);
}

} // namespace
} // namespace brimvale::test
