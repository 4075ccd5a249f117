/*
 * Takes one shared account file through three game processes in turn: a rival posts 500, ann signs
 * in without a score and plays a run, then ann starts again and sees her rank and the list. Each
 * step relies on what the one before left in the file, so their order matters.
 */
#include <gtest/gtest.h>

#include "online/Account.h"
#include "progression/difficulty/GameDifficultModeManager.h"
#include "services/Services.h"
#include "support/basic/LogCapture.h"
#include "support/basic/OwnProcess.h"
#include "support/game/TestGame.h"

namespace brimvale::test {
namespace {

TEST(Leaderboard, TheLobbyShowsTheRankAfterSignInAndTheScreenListsTheBest) {
    TempFolder folder;
    const auto account = folder / "accounts.db";
    InOwnProcess([&] {
        TestGame rival({.settings = AccountSettings(account, "bo")});
        ASSERT_TRUE(rival.RunUntil(IsSignedIn, 10));
        Services::Games().ReportScore(500, GameDifficultModeManager::LeaderboardId().front());
        rival.Wait(1);
    });

    // Both of ann's processes use this setup, so the second finds her data folder and account as
    // the first left them.
    const GameSetup ann{.dataDir = folder / "ann", .settings = AccountSettings(account, "ann")};
    InOwnProcess([&] {
        LogCapture log;
        TestGame game(ann);
        ASSERT_TRUE(game.RunUntil(IsSignedIn, 10));
        game.Wait(1);
        EXPECT_TRUE(log.Has("리더보드 정보 불러오기 실패")) << "no score yet";
        game.Expect("Rank 1"); // the profile's class stays
        // This run gives ann her first score, which is why the next start shows "Rank 2", behind
        // bo's 500.
        game.Play("tap btnStart\nuntil OnClickRetry\ntap OnClickFinished\nuntil btnStart\n");
    });
    InOwnProcess([&] {
        TestGame game(ann);
        ASSERT_TRUE(game.RunUntil(IsSignedIn, 10));
        game.Wait(1);
        game.Expect("Rank 2");
        game.Play("tap btnShowLeaderboard\nuntil OwnRow\nexpect You\nexpect bo\nexpect 500 s\n");
        game.Play("tap Leaderboard/btnClose\nwait 0.5\ntap btnSetting\n");
    });
}

} // namespace
} // namespace brimvale::test
