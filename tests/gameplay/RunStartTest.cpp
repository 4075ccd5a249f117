/*
 * Drives the lobby by script and checks the chosen level, the gold and the scene. Choosing a level
 * compares its price with the gold held but takes nothing; starting takes the price and hands the
 * level's reward rate to the run.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "gameplay/run/MainController.h"
#include "progression/difficulty/GameDifficultModeManager.h"
#include "progression/items/ItemManager.h"
#include "support/game/TestGame.h"

// Entering a run from the lobby: the level buttons check the price, and the start button takes it.
namespace brimvale::test {
namespace {

ESubDifficulty Level(TestGame& game) {
    return game->GameDifficultModeManager().GetCurrentDifficult()->Row().SubDifficult;
}

Item& Gold(TestGame& game) {
    return *game->ItemManager().GetItem("gold");
}

TEST(RunStart, ALevelThatCannotBePaidForIsRefusedAndOneThatCanCostsNothingYet) {
    TestGame game;
    ASSERT_EQ(Gold(game).Value(), 0);
    game.Play("tap Level2/btnSelect\nwait 0.2\nexpect Not enough");
    EXPECT_EQ(Level(game), ESubDifficulty::level_1);

    Gold(game).AddValue(70);
    game.Play("wait 3\ntap Level2/btnSelect\nwait 0.2");
    EXPECT_EQ(Level(game), ESubDifficulty::level_2);
    EXPECT_EQ(Gold(game).Value(), 70);

    // The price is paid at the start.
    game.Play("tap btnStart\nuntil btnPause");
    // The level was refused at 0 gold, so its price is above 0 and the start must leave less than
    // 70.
    EXPECT_EQ(Gold(game).Value(), 70 - game->GameDifficultModeManager().GetNeedProduction());
    EXPECT_FLOAT_EQ(game->MainController().RewardGrade(),
                    game->GameDifficultModeManager().GetCurrentDifficult()->Row().ProductRate);
}

TEST(RunStart, ALockedModeDoesNotStart) {
    TestGame game;
    // Ample gold leaves the lock as the reason for the refusal. The final 2 seconds below give a
    // run that started wrongly time to leave the lobby.
    Gold(game).AddValue(1000);
    game.Play("tap btnNext\nwait 0.3");
    ASSERT_FALSE(game->GameDifficultModeManager().GetCurrentDifficult()->IsActivate());
    game.Play("tap btnStart\nwait 0.2\nexpect Still locked\nwait 2");
    EXPECT_EQ(World::Current().SceneName(), "Lobby");
    EXPECT_EQ(Gold(game).Value(), 1000);
}

} // namespace
} // namespace brimvale::test
