#include <gtest/gtest.h>

#include "RunningArena.h"
#include "gameplay/run/CurrentMode.h"
#include "progression/artifacts/ArtifactManager.h"

// Effects outlive the arena and carry into the next run, and warning markers may still be waiting when the
// arena goes. Runs that end in the middle of all that must leave nothing behind that the next one trips on.
namespace brimvale::test {
namespace {

using Kind = EEffectFunction;

constexpr Kind kItems[] = {Kind::Clock, Kind::Thunder, Kind::Shield, Kind::Magnetic, Kind::Heart, Kind::Bomb};

const Wave& WarnedWave(TestGame& game) {
    for (const Wave& wave : game->SpawnManager().List()) {
        if (wave.Row().IsShowWarning && wave.Row().Mode == CurrentMode().MainDifficult) return wave;
    }
    throw StepFailure("no wave of this mode shows a warning");
}

TEST(RunsInARow, EndWhileEveryEffectRunsAndMarkersWait) {
    TestGame game;
    for (ArtifactInfo* artifact : game->ArtifactManager().List()) artifact->AddExp(1);

    for (int run = 0; run < 4; ++run) {
        SCOPED_TRACE(run);
        game.Play("tap btnStart\nuntil btnPause\nwait 2.1");
        ASSERT_TRUE(game->MainController().IsEnableController());
        auto& player = *dynamic_cast<Player*>(UnitManager::FirstOf(ETeam::First));
        game.Wait(3 + run);

        player.OnDead("a test");
        ASSERT_EQ(player.State(), EUnitState::Dead);
        game.Play("until uiResult");

        // Game time stands still under the result, so all of this is still going when the arena ends.
        for (const Kind kind : kItems) game->EffectManager().ActivateItem(kind, player);
        for (int i = 0; i < 3; ++i) WarnedWave(game).SpawnDelayOnetime();
        for (const Kind kind : {Kind::Clock, Kind::Thunder, Kind::Shield, Kind::Magnetic, Kind::Heart,
                                Kind::ArtifactGoldRegenEffect}) {
            EXPECT_TRUE(game->EffectManager().Find(kind)->IsActive()) << EnumName(kind);
        }
        ASSERT_FALSE(RunningArena::Pickups().empty());

        game.Play("tap OnClickFinished\nuntil btnStart");
        EXPECT_EQ(UnitManager::UnitList().size(), 0u);
    }
}

} // namespace
} // namespace brimvale::test
