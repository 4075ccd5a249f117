/*
 * Plays animations on scene objects by moving the clock in small fixed steps, then compares what
 * they moved and which events they raised. The cases cover the first and last keys, loops, the two
 * clocks, restarting from an event, a lost target and copies.
 */
#include "engine/graphics/Animation.h"

#include <gtest/gtest.h>

#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace brimvale::test {
namespace {

class AnimationTest : public testing::Test {
protected:
    // A sixteenth of a second is exact in binary, so times add up without error: 0.75 seconds is
    // 12 frames. A part of a frame counts as a whole one.
    void Pass(double seconds) {
        constexpr double kFrame = 1.0 / 16;
        for (int frame = 0; frame < seconds / kFrame; ++frame) {
            Time::Advance(kFrame);
            _world.Step();
        }
    }

    World _world;
    SceneObject& _object = CreateObject("animated");
};

TEST_F(AnimationTest, BeginsOnItsFirstKeysAndEndsExactlyOnItsLast) {
    const Template recipe("popup", [](SceneObject& root) {
        root.Add<Animation>()
            .Scale(root, {{0, 0.5f}, {1, 1, Ease::Overshoot}})
            .X(root, {{0.5f, 10}, {1, 20, Ease::Linear}});
    });
    SceneObject& popup = Instantiate(recipe);
    EXPECT_EQ(popup.LocalScale(), Vec3(0.5f));
    EXPECT_EQ(popup.LocalPosition().x, 10);
    Pass(0.75);
    EXPECT_GT(popup.LocalScale().x, 1);
    // At 0.75 the linear track is halfway from its key at 0.5 to the one at 1, hence 15.
    EXPECT_EQ(popup.LocalPosition().x, 15);
    Pass(0.5);
    EXPECT_EQ(popup.LocalScale(), Vec3(1));
    EXPECT_FALSE(popup.Require<Animation>().IsPlaying());
}

TEST_F(AnimationTest, EventsComeInOrderOnTheChosenClockAndOncePerLoop) {
    std::string log;
    _object.Add<Animation>(TimeBase::Real).At(1, [&] { log += 'b'; }).At(0, [&] { log += 'a'; }).Looping();
    _object.Add<Animation>().At(0.5f, [&] { log += 'G'; });
    // Stops the game clock, so 'G' stays out. The real clock runs 2.5 loops of one second: a at 0,
    // b and a at 1 and at 2.
    Time::SetScale(0);
    Pass(2.5);
    EXPECT_EQ(log, "ababa");
}

TEST_F(AnimationTest, AnEventMayRestartItAndATargetMayGo) {
    int ends = 0;
    SceneObject& child = _object.AddChild("child");
    auto& animation = _object.Add<Animation>().Opacity(child, {{0, 0}, {1, 1}}).OnDemand();
    animation.At(1, [&] {
        if (++ends < 2) animation.Play();
    });
    Pass(2);
    EXPECT_EQ(ends, 0);
    animation.Play();
    // The track has lost its target, but the clip must still reach its event, restart there once
    // and end again.
    child.Destroy();
    Pass(4);
    EXPECT_EQ(ends, 2);
}

TEST_F(AnimationTest, ACopyMovesItsOwnObjectsAndRaisesNoEvents) {
    int events = 0;
    auto& animation = _object.Add<Animation>().Y(_object, {{0, 0}, {1, 8}}).At(1, [&] { ++events; });
    const SceneObject& copy = CopyObject(_object, nullptr);
    animation.Stop();
    Pass(2);
    EXPECT_EQ(copy.LocalPosition().y, 8);
    EXPECT_EQ(_object.LocalPosition().y, 0);
    EXPECT_EQ(events, 0);
}

} // namespace
} // namespace brimvale::test
