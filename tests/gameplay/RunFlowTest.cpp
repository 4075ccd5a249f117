/*
 * Checks a run's results as numbers: gold and gems paid, the stored time, the time scale, stamina,
 * the stop at the rim and the player's state. The payout and stored-time tests set values directly
 * on the MainController of a TestGame, and TimeConroller is tested alone; the tests with a
 * RunningArena press, tap and wait in a started run. The time scale and the current world are
 * reached statically, so helpers such as StageClock() read whichever game is running. Several
 * waits end just before and just after a limit, which pins the limit between them.
 */
#include <gtest/gtest.h>

#include "RunningArena.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "gameplay/run/CurrentMode.h"
#include "gameplay/run/StageController.h"
#include "gameplay/run/TimeConroller.h"
#include "progression/difficulty/GameDifficultModeManager.h"
#include "progression/items/ItemManager.h"
#include "screens/arena/UiResult.h"
#include "support/basic/LogCapture.h"

// The run's own rules: its payout, the time scale, the player's stamina, rim, revive and invulnerability.
namespace brimvale::test {
namespace {

// One case: what the run is given, then what it must pay. Gold is score times grade, and gems are
// the sub score without the grade: 2.5 at a grade of 1.5 pays 2, where 3.75 would have paid 4.
// Short of the mission time, or with a grade of 0, both are 0.
struct Payout {
    float grade;
    float score;
    float subScore;
    float secondsPastMission; // the time survived, against the mode's mission time
    std::int64_t gold;
    std::int64_t gems;
};

class RunPayout : public testing::TestWithParam<Payout> {};

TEST_P(RunPayout, PaysTheGradeOfTheGoldOnceTheMissionTimeIsReached) {
    TestGame game;
    MainController& run = game->MainController();
    const Payout& payout = GetParam();
    run.SetRewardGrade(payout.grade);
    run.SetScore(payout.score);
    run.SetSubScore(payout.subScore);
    run.SetFinishedTime(run.GetMissionTime() + payout.secondsPastMission);
    EXPECT_EQ(run.GetRewardValue(), payout.gold);
    EXPECT_EQ(run.GetSubScore(), payout.gems);
    EXPECT_EQ(run.IsMissionComplete(), payout.grade != 0 && payout.secondsPastMission >= 0);

    // Both balances are read before GameFinished() pays, so the checks hold whatever the game
    // starts with. The same call must also bring the score and sub score back to 0.
    const std::int64_t gold = game->ItemManager().GetItem("gold")->Value();
    const std::int64_t gems = game->ItemManager().GetItem("gem")->Value();
    run.GameFinished();
    EXPECT_EQ(game->ItemManager().GetItem("gold")->Value(), gold + payout.gold);
    EXPECT_EQ(game->ItemManager().GetItem("gem")->Value(), gems + payout.gems);
    EXPECT_EQ(run.Score(), 0);
    EXPECT_EQ(run.SubScore(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunPayout,
                         testing::Values(Payout{1.5f, 13, 2.5f, 0, 20, 2},    // 19.5 and 2.5 go to the even
                                         Payout{1.5f, 13, 2.5f, 5, 20, 2},    //
                                         Payout{2.5f, 3, 3.5f, 0, 8, 4},      // 7.5 up, 3.5 up
                                         Payout{1.5f, 13, 2.5f, -0.1f, 0, 0}, // short of the mission time
                                         Payout{0, 13, 2.5f, 5, 0, 0}));      // a grade of 0 pays nothing

TEST(RunFlow, EachDeathStoresTheClockRoundedToTheEvenSecond) {
    TestGame game;
    MainController& run = game->MainController();
    GameDifficultModeManager& modes = game->GameDifficultModeManager();
    // The ties 12.5 and 13.5 go to 12 and 14, where rounding halves up would give 13 and 14. The
    // 12 that follows 62 shows that the stored value is overwritten, not kept as a maximum.
    for (const auto& [time, stored] : {std::pair{30.4f, 30}, {61.6f, 62}, {12.5f, 12}, {13.5f, 14}}) {
        run.SetFinishedTime(time);
        EXPECT_EQ(run.PlayerTime(), time);
        EXPECT_EQ(modes.MaxScore(), stored) << "the latest run's, even when lower";
    }
}

// Requests are told apart by object, not by type: two of these count separately, though the log
// names both by the type.
struct Pause final : ITimeControlRequester {};

TEST(TimeConroller, MultipliesTheRequestsAndRefusesRepeats) {
    LogCapture log;
    TimeConroller time;
    Pause result, settings;
    time.Request(result, 0.5f);
    time.Request(settings, 0.5f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.25f);

    time.Request(result, 1);
    EXPECT_TRUE(log.Has("해당 객체는 이미 요청중임 : Pause"));
    EXPECT_FLOAT_EQ(Time::Scale(), 0.25f);

    // The scale of 0.25 alone can't prove the refusal, since multiplying by another 1 gives the
    // same. One cancel drops this object's 0.5 and leaves the other's; the second finds nothing,
    // so the repeat was not stored.
    time.CancleRequest(result);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
    time.CancleRequest(result);
    EXPECT_TRUE(log.Has("해당 객체는 요청 기록이 없음 : Pause"));
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);

    // Clearing forgets the remaining request too, so cancelling it is the second logged miss.
    time.TimeClear();
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    time.CancleRequest(settings);
    EXPECT_EQ(log.Count("요청 기록이 없음"), 2);
}

// Needs a StageController in the current world, because the found object is used directly.
float StageClock() {
    return World::Current().FindFirst<StageController>()->StageStartTime();
}

TEST(RunFlow, PausePopupAndResultStopGameTime) {
    RunningArena arena;
    arena.game.Play("tap btnPause\nuntil IngamePopupSetting");
    EXPECT_EQ(Time::Scale(), 0);
    // The script's wait still runs at a scale of 0, so the clock gets a second in which to move
    // and must not.
    const float paused = StageClock();
    arena.game.Play("wait 1");
    EXPECT_EQ(StageClock(), paused);

    arena.game.Play("back\nwait 0.5");
    EXPECT_EQ(Time::Scale(), 1) << "the back key restores it as the close button does";
    EXPECT_GT(StageClock(), paused + 0.4f);

    arena.Player().OnDead("a test");
    arena.game.Play("until uiResult");
    EXPECT_EQ(Time::Scale(), 0);
    // Back at the lobby's start button the scale must be 1 again, so the result screen's stop does
    // not outlive the run.
    arena.game.Play("tap OnClickFinished\nuntil btnStart");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Player, StopsJustInsideTheRimAndTurnsBackAtOnce) {
    RunningArena arena;
    arena.SwitchOffMagnet();
    arena.game->EffectManager().ActivateItem(EEffectFunction::Heart, arena.Player());
    const float rim = TableConfig::GetFloat(EConfig::MapSize);
    // Dragging 200 to the right and holding for 4 seconds brings the player to the rim, so x is
    // where it is held.
    arena.game.Play("press 270 300\nmove 470 300\nwait 4");
    const float x = arena.Player().Object().Position().x;
    EXPECT_LT(x, rim);
    EXPECT_GT(x, rim - 0.3f);
    // The drag swings to 200 left of the press point without a release. Covering over 0.5 units in
    // 0.1 seconds leaves no time to work off a push built up against the rim.
    arena.game.Play("move 70 300\nwait 0.1\nrelease");
    EXPECT_LT(arena.Player().Object().Position().x, x - 0.5f);
}

TEST(Player, RestsToExactlyFullAndSpendsOneASecondWhateverTheSpeed) {
    RunningArena arena;
    Player& player = arena.Player();
    const float full = arena.PlayerStat(EStat::Stamina);
    arena.game.Play("press 270 300\nmove 470 500\nwait 1");
    EXPECT_NEAR(player.Stamina(), full - 1, 0.02f);
    arena.game.Play("move 280 300\nwait 1"); // a tenth of the strength
    EXPECT_NEAR(player.Stamina(), full - 2, 0.02f);
    arena.game.Play("release\nwait 0.5");
    EXPECT_NEAR(player.Stamina(), full - 2 + 0.5f * arena.PlayerStat(EStat::StaminaRegen), 0.05f);
    // The exact comparison needs recovery to be cut off at full, as adding a share each frame
    // would otherwise run past it.
    arena.game.Play("wait 3");
    EXPECT_EQ(player.Stamina(), full);
}

TEST(Player, ShieldsAndInvulnerabilityAbsorbContactsUntilRevivesRunOut) {
    LogCapture log;
    RunningArena arena;
    Player& player = arena.Player();
    // One charge absorbs the first contact and is used up, so the second kills.
    player.SetShield(1);
    player.OnDead("first");
    EXPECT_EQ(player.State(), EUnitState::Idle);
    EXPECT_EQ(player.ShieldValue(), 0);
    player.OnDead("second");
    ASSERT_EQ(player.State(), EUnitState::Dead);
    arena.game.Play("until uiResult");
    const float clock = StageClock();

    // As the result screen does once the advertisement has paid.
    ASSERT_TRUE(player.TryRevive());
    // The result screen holds the time scale at 0; once it is inactive, the stage clock moves
    // again.
    World::Current().FindFirst<UiResult>()->Object().SetActive(false);
    // The grace ends between 0.9 and 1.1 seconds after the revive: five contacts at 0.9 are
    // absorbed and logged one by one, and a single one at 1.1 kills. The second TryRevive() is
    // then refused and leaves the player dead.
    arena.game.Play("wait 0.9");
    for (int i = 0; i < 5; ++i) player.OnDead("during the grace");
    EXPECT_EQ(player.State(), EUnitState::Idle);
    EXPECT_EQ(log.Count("Player Ultimate!"), 5);
    EXPECT_GT(StageClock(), clock + 0.8f) << "the clock runs on from where it stopped";

    arena.game.Play("wait 0.2");
    player.OnDead("after it");
    EXPECT_EQ(player.State(), EUnitState::Dead);
    EXPECT_FALSE(player.TryRevive());
    EXPECT_EQ(player.State(), EUnitState::Dead);
}

TEST(DropItem, MovesOnlyWithinTheMagnetAndExpiresAfterTenSeconds) {
    RunningArena arena;
    const float range = arena.PlayerStat(EStat::MagneticRange);
    // Exactly at the magnet's range, where the pickup must not be pulled: only a smaller distance
    // counts as within.
    const Vec3 place = arena.Player().Object().Position() + Vec3(0, 0, range);
    SceneObject& gold = Instantiate(*arena.Spawner().goGold);
    gold.SetPosition(place);
    Ref<DropItem> pickup = gold.Require<DropItem>();
    // Asking for 100 seconds does not extend the pickup's life: it is there at 9.9 and gone at
    // 10.1, when the Ref tests false.
    pickup->SetLifeTime(100);
    arena.game.Wait(9.9);
    ASSERT_TRUE(pickup);
    EXPECT_EQ(pickup->Object().Position(), place);
    arena.game.Wait(0.2);
    EXPECT_FALSE(pickup);
}

} // namespace
} // namespace brimvale::test
