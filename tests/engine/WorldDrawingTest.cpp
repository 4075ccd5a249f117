/*
 * Draws small scenes into a DrawList and compares the quads with numbers worked out by hand. The
 * fixture holds one world, one camera and one sprite; a test places objects, lets Pass move the
 * clock where needed, and Draw clears the list and fills it anew. The point where the camera
 * stands lands at pixel (270, 480), and the expected positions start from there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/DrawWorld.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/UiParticles.h"

namespace brimvale::test {
namespace {

/// The camera shows 54 pixels a unit, and a step along z rises by half as much.
class WorldDrawingTest : public testing::Test {
protected:
    WorldDrawingTest() {
        _sprite.size = {8, 8};
        _sprite.levels = {{{0, 0}, {1, 1}}};
        _camera.pitch = 30;
    }

    SpriteRenderer& AddSprite(Vec3 position) {
        auto& renderer = CreateObject("sprite").Add<SpriteRenderer>();
        renderer.sprite = &_sprite;
        renderer.Object().SetPosition(position);
        return renderer;
    }

    const std::vector<DrawList::Quad>& Draw() {
        _list.Clear();
        DrawWorld(_list);
        return _list.Quads();
    }

    // Rounded, since a product such as 7.05 * 100 may fall just short of 705 and lose a frame.
    static void Pass(double seconds) {
        for (long frame = 0; frame < std::lround(seconds * 100); ++frame) Time::Advance(0.01);
    }

    Texture _page{1, 1, {}};
    Sprite _sprite{"dot", _page};
    World _world;
    // Created while the members are initialised, so the world has to be declared before it.
    Camera& _camera = CreateObject("camera").Add<Camera>();
    DrawList _list;
};

testing::AssertionResult IsNear(Vec2 actual, Vec2 expected) {
    if (glm::length(actual - expected) < 0.1f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y;
}

TEST_F(WorldDrawingTest, SortsByOrderThenFarToNearAndSkipsTheUnseen) {
    // Here x is the place expected in the drawing. The order wins over depth, and of the two with
    // the same order the one at z = 1 is farther away than the one at -1. The last two are off the
    // screen and inactive.
    AddSprite({3, 0, 5}).order = 1;
    AddSprite({2, 0, -1});
    AddSprite({1, 0, 1});
    AddSprite({0, 0, -5}).order = -1;
    AddSprite({20, 0, 0});
    AddSprite({0, 0, 0}).Object().SetActive(false);

    const auto& quads = Draw();
    ASSERT_EQ(quads.size(), 4u);
    for (std::size_t i = 0; i < quads.size(); ++i)
        EXPECT_NEAR(BoundsOf(quads[i].corners).Center().x, 270 + 54 * i, 0.1);

    _camera.Object().SetActive(false);
    EXPECT_TRUE(Draw().empty());
}

TEST_F(WorldDrawingTest, ParentsPassOnScaleAndOpacity) {
    SceneObject& parent = CreateObject("parent");
    parent.SetLocalScale(Vec3(10));
    parent.SetOpacity(0.5f);
    SceneObject& child = AddSprite({0.9f, 0, 0}).Object();
    // Under a parent scaled by 10 the child lies at x = 9, or pixel 756, and is 540 pixels wide,
    // so its left edge is at 486.
    child.SetParent(&parent);
    child.SetOpacity(0.4f);

    // Its centre is off the screen, but its scaled side is not.
    ASSERT_EQ(Draw().size(), 1u);
    // Opacities multiply: 255 * 0.5 * 0.4 = 51.
    EXPECT_EQ(Draw().front().color.a, 51);
}

TEST_F(WorldDrawingTest, FacingDecidesHowASpriteLies) {
    _camera.Object().SetPosition({1, 0, 1});
    EXPECT_TRUE(IsNear(_camera.WorldToScreen({2, 0, 3}), {324, 534}));

    struct Case {
        Facing facing;
        Vec3 euler;
        Vec2 right;
        Vec2 up;
    };
    SpriteRenderer& renderer = AddSprite({0, 0, 0});
    // Facing the camera, a sprite keeps its full 54 pixels a side, and a half turn only mirrors
    // it. On the ground, the side that runs along z shrinks to 27. With its own rotation, a tilt
    // of 30 matches the camera's pitch, so nothing shrinks, and the roll of 90 turns right into
    // up.
    for (const auto& [facing, euler, right, up] : {Case{Facing::Camera, {0, 90, 0}, {54, 0}, {0, 54}},
                                                   Case{Facing::Camera, {-45, 180, 0}, {-54, 0}, {0, 54}},
                                                   Case{Facing::Ground, {0, 0, 0}, {54, 0}, {0, 27}},
                                                   Case{Facing::Ground, {0, 90, 0}, {0, -27}, {54, 0}},
                                                   Case{Facing::Own, {30, 0, 90}, {0, 54}, {-54, 0}}}) {
        renderer.facing = facing;
        renderer.Object().SetRotation(FromEuler(euler));
        const auto corners = Draw().at(0).corners;
        EXPECT_TRUE(IsNear(corners[1] - corners[0], right));
        EXPECT_TRUE(IsNear(corners[3] - corners[0], up));
    }
}

TEST_F(WorldDrawingTest, AGlowingCrowdNeedsNoMoreBatches) {
    // By depth the two kinds alternate, so keeping them strictly in that order would take 100
    // batches.
    for (int i = 0; i < 100; ++i) AddSprite({0, 0, static_cast<float>(i) / 20}).additive = i % 2 == 0;
    EXPECT_EQ(Draw().size(), 100u);
    EXPECT_EQ(_list.Batches().size(), 2u);
}

TEST_F(WorldDrawingTest, ABurstFliesOnItsOwnClockAndEnds) {
    auto& effect = CreateObject("burst").Add<ParticleEffect>();
    effect.emitters = {
        {.sprite = &_sprite, .lifetime = 1, .speed = 4, .direction = 0, .spread = 0, .gravity = 8}};
    Pass(0.5);
    // After half a second the particle is 4 * 0.5 = 2 units to the right and 8 * 0.5 * 0.5 / 2 = 1
    // unit down.
    EXPECT_TRUE(IsNear(BoundsOf(Draw().at(0).corners).Center(), {270 + 2 * 54, 480 - 54}));

    Time::SetScale(0);
    Pass(1);
    EXPECT_TRUE(effect.IsPlaying());
    // Game time stands at 0.5 of a life of 1, real time at 1.5, so changing the clock is enough to
    // end the burst.
    effect.timeBase = TimeBase::Real;
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(Draw().empty());
}

TEST_F(WorldDrawingTest, AStoppedLoopRunsOutAndTheInterfaceCanTakeItOver) {
    auto& effect = CreateObject("loop").Add<ParticleEffect>();
    effect.emitters = {{.sprite = &_sprite, .count = 10, .loop = true, .lifetime = 1, .fadeOut = 0}};
    Pass(7.05);
    EXPECT_EQ(Draw().size(), 10u);
    effect.Stop();
    Pass(0.5);
    // Ten particles spread evenly over a life of one second: half a second without new ones leaves
    // five. The odd 0.05 in the first wait keeps the count away from the moment of a birth.
    EXPECT_EQ(Draw().size(), 5u);

    const auto& inInterface = effect.Object().Add<UiParticles>();
    EXPECT_TRUE(Draw().empty());
    inInterface.Draw(_list, {}, 1);
    EXPECT_EQ(_list.Quads().size(), 5u);
    // Now 1.1 seconds have passed since Stop, more than the life of the last particle.
    Pass(0.6);
    EXPECT_FALSE(effect.IsPlaying());
}

} // namespace
} // namespace brimvale::test
