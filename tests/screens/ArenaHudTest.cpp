/*
 * Feeds scripted input to a game, lets its frames run, then looks canvas objects up by name and
 * checks their presence, position or text. The stick test reaches play through the start button,
 * while the score and result tests begin in a RunningArena and set score, grade or death on it
 * directly. Each test builds its own game, and its later steps rely on the state that the earlier
 * ones left.
 */
#include <gtest/gtest.h>

#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"
#include "gameplay/RunningArena.h"

// What the arena's canvas shows of a run: the touch stick, the rolling score and the result.
namespace brimvale::test {
namespace {

std::string TextOf(TestGame& game, std::string_view name) {
    // The named object must carry the Text itself; one that cannot be found reads as "(hidden)",
    // so a comparison fails with a message.
    const SceneObject* object = game.Find(name);
    return object ? object->Get<Text>()->text : "(hidden)";
}

TEST(TouchStick, ShowsOnlyWhileSteeringIsAllowedAndHoldsTheKnobWithinReach) {
    TestGame game;
    game.Play("tap btnStart\nuntil btnPause\npress 270 300\nmove 470 300\nwait 1");
    ASSERT_FALSE(game->MainController().IsEnableController());
    EXPECT_EQ(game.Find("joystick"), nullptr) << "before play starts";

    game.Play("wait 1.2");
    ASSERT_TRUE(game->MainController().IsEnableController());
    ASSERT_NE(game.Find("joystick"), nullptr);
    const Vec2 base = ScreenPositionOf(*game.Find("joystickBg"));
    const Vec2 knob = ScreenPositionOf(*game.Find("handle"));
    // The finger was dragged 200 to the right, yet the knob stops about 63.2 from the base.
    EXPECT_NEAR(glm::distance(base, knob), 63.245552f, 0.01f);
    EXPECT_NEAR(knob.y, base.y, 0.01f);
    EXPECT_GT(knob.x, base.x);

    game.Play("release\nwait 0.1");
    EXPECT_EQ(game.Find("joystick"), nullptr);

    dynamic_cast<Player*>(UnitManager::FirstOf(ETeam::First))->OnDead("a test");
    // A fresh press, so that a missing stick is due to the death and not to the earlier release.
    game.Play("press 270 300\nmove 300 300\nwait 0.5");
    EXPECT_EQ(game.Find("joystick"), nullptr) << "after a death";
}

TEST(ScoreViewer, RollsUpThirtyPercentOfTheGapEachFrameAndLandsExactly) {
    RunningArena arena;
    arena.SwitchOffMagnet();
    arena.Run().SetScore(0);
    // Lets the label settle on 0, so the roll below starts from a gap of exactly 100.
    arena.game.Wait(0.5);
    ASSERT_EQ(TextOf(arena.game, "Score/tmpValue"), "0");

    arena.Run().SetScore(100);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 3; ++frame) {
        arena.game.Frame();
        shown.push_back(TextOf(arena.game, "Score/tmpValue"));
    }
    // 0 + 30 = 30, then 30 + 0.3 * 70 = 51, then 51 + 0.3 * 49 = 65.7, shown as 66.
    EXPECT_EQ(shown, (std::vector<std::string>{"30", "51", "66"}));
    arena.game.Wait(0.5);
    EXPECT_EQ(TextOf(arena.game, "Score/tmpValue"), "100");
}

TEST(Result, ARunOfGradeZeroShowsNoGoalAndPaysNothing) {
    RunningArena arena;
    arena.Run().SetRewardGrade(0);
    arena.Run().SetScore(40);
    arena.Player().OnDead("a test");
    arena.game.Play("until uiResult");
    EXPECT_EQ(arena.game.Find("uiResult/localizeTitle"), nullptr);
    EXPECT_EQ(TextOf(arena.game, "tmpResultBonus"), "x0");
    EXPECT_EQ(TextOf(arena.game, "tmpResult"), "0G");
    EXPECT_EQ(TextOf(arena.game, "tmpSubScore"), "0");
    EXPECT_EQ(TextOf(arena.game, "tmpReviveCount"), "1/1");
}

TEST(Result, CountsRevivesAndRefusesOnceTheyAreUsed) {
    RunningArena arena;
    arena.Player().OnDead("a test");
    // The stand-in advertisement counts down on the real clock before it pays.
    arena.game.Play("until uiResult\ntap OnClickRetry\nsleep 3.3\ntap btnContinue");
    EXPECT_EQ(arena.Player().State(), EUnitState::Idle);
    arena.game.Play("wait 1.5");
    EXPECT_EQ(arena.game.Find("uiResult"), nullptr);

    arena.Player().OnDead("again");
    arena.game.Play("until uiResult\ntap OnClickRetry\nwait 3");
    // The one revive is spent, so the same tap now changes nothing: the player stays dead under
    // the open result.
    EXPECT_EQ(TextOf(arena.game, "tmpReviveCount"), "0/1");
    EXPECT_EQ(arena.Player().State(), EUnitState::Dead);
    EXPECT_NE(arena.game.Find("uiResult"), nullptr);
}

} // namespace
} // namespace brimvale::test
