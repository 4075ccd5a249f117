/*
 * Checks how the difficulty manager picks a mode, keeps a score for each, opens modes by items
 * held, and loads what it saved. Modes are chosen by value or by position, and scores are read and
 * written for the mode currently chosen, so the order of calls matters. The last test follows the
 * count of finished games that brings up an advertisement. Log lines are part of the expected
 * behaviour for bad positions and empty records.
 */
#include <gmock/gmock.h>

#include "core/events/ObjectiveEvent.h"
#include "engine/system/Preferences.h"
#include "progression/difficulty/GameDifficultModeManager.h"
#include "progression/items/ItemManager.h"
#include "support/basic/LogCapture.h"
#include "support/game/TestGame.h"

namespace brimvale::test {
namespace {

TEST(Difficulty, ChoosesByPositionInTheSelectorsOrder) {
    TestGame game;
    LogCapture log;
    GameDifficultModeManager& modes = game->GameDifficultModeManager();
    EXPECT_EQ(modes.CurrentMainDifficulty(), EDifficulty::easy);
    EXPECT_EQ(modes.CurrentSubDifficulty(), ESubDifficulty::level_1);

    // Position 0 comes last on purpose: the checks with bad positions below expect to start from
    // easy.
    const struct {
        int position;
        EDifficulty mode;
    } cases[] = {
        {1, EDifficulty::normal}, {2, EDifficulty::very_hard}, {3, EDifficulty::gem}, {0, EDifficulty::easy}};
    for (const auto& c : cases) {
        // Raised first, so that the fall back to level_1 caused by the new mode can be seen.
        modes.SetSubDifficulty(ESubDifficulty::level_3);
        modes.SetMainDifficulty(c.position);
        EXPECT_EQ(modes.CurrentMainDifficulty(), c.mode) << c.position;
        EXPECT_EQ(modes.CurrentSubDifficulty(), ESubDifficulty::level_1) << c.position;
    }
    EXPECT_TRUE(log.Has("메인 난이도가 변경되었습니다: gem"));
    EXPECT_TRUE(log.Has("서브 난이도가 변경되었습니다: level_3"));

    // The nearest positions outside 0 to 3. Each leaves the mode alone and logs one error, and the
    // valid changes above log none, which makes 2.
    for (const int outside : {-1, 4}) {
        modes.SetMainDifficulty(outside);
        EXPECT_EQ(modes.CurrentMainDifficulty(), EDifficulty::easy);
    }
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST(Difficulty, KeepsTheLatestScoreOfEachMode) {
    TestGame game;
    GameDifficultModeManager& modes = game->GameDifficultModeManager();
    modes.SetMainDifficulty(EDifficulty::normal);
    modes.SetMaxScore(300);
    // The lower score replaces the higher: despite its name, MaxScore gives back the last value
    // set.
    modes.SetMaxScore(120);
    EXPECT_EQ(modes.MaxScore(), 120);
    modes.SetMainDifficulty(EDifficulty::easy);
    EXPECT_EQ(modes.MaxScore(), 0);

    const DifficultData saved = modes.SaveUserData();
    ASSERT_TRUE(saved.dictionary);
    // The save holds all four modes, played or not, in the order of their positions, so normal is
    // at 1 and very_hard at 2.
    ASSERT_EQ(saved.dictionary->size(), 4u);
    EXPECT_EQ((*saved.dictionary)[1].first, EDifficulty::normal);
    EXPECT_EQ((*saved.dictionary)[1].second.ms, 120);
    EXPECT_EQ((*saved.dictionary)[2].first, EDifficulty::very_hard);
}

TEST(Difficulty, LoadsTheScoresThatItCanAndLogsTheRest) {
    TestGame game;
    LogCapture log;
    GameDifficultModeManager& modes = game->GameDifficultModeManager();
    DifficultData record;
    // Gem carries a score of 40, while easy has an entry with its score left unset.
    record.dictionary = {{EDifficulty::gem, {{}, 40}}, {EDifficulty::easy, {}}};
    modes.SetMainDifficulty(EDifficulty::easy);
    modes.SetMaxScore(7);
    modes.LoadUserData(&record);
    EXPECT_EQ(modes.MaxScore(), 7); // an entry without a score is passed over
    modes.SetMainDifficulty(EDifficulty::gem);
    EXPECT_EQ(modes.MaxScore(), 40);

    // An empty dictionary and a null record are both reported with the same line and leave the
    // scores as they are. One error is expected in the whole test, so these two lines are not both
    // errors.
    record.dictionary.emplace();
    modes.LoadUserData(&record);
    modes.LoadUserData(nullptr);
    EXPECT_EQ(log.Count("Dataempty : GameDifficultModeManager"), 2);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(modes.MaxScore(), 40);
}

TEST(Difficulty, AModeStaysOpenOnceItsItemHasBeenHeld) {
    TestGame game;
    GameDifficultModeManager& modes = game->GameDifficultModeManager();
    const auto isOpen = [&](EDifficulty mode) {
        return modes.GetTargetDifficult(mode, ESubDifficulty::level_1)->IsActivate();
    };
    EXPECT_TRUE(isOpen(EDifficulty::easy));
    EXPECT_FALSE(isOpen(EDifficulty::normal));

    Item& gold = *game->ItemManager().GetItem("gold");
    // Normal stays closed with 1,999 gold added and opens with one more. Spending 2,000 afterwards
    // does not close it, so the opening is remembered and not worked out from the current count.
    gold.AddValue(1999);
    EXPECT_FALSE(isOpen(EDifficulty::normal));
    gold.AddValue(1);
    EXPECT_TRUE(isOpen(EDifficulty::normal));
    EXPECT_TRUE(gold.TryConsum(2000));
    EXPECT_TRUE(isOpen(EDifficulty::normal));
    EXPECT_FALSE(isOpen(EDifficulty::gem));
}

TEST(Difficulty, EveryThirdFinishedGameShowsAnAdvertisementOnceAReviewWasAsked) {
    TestGame game;
    game.Wait(1); // for the advertisement to load
    // Raises the event count times, gives an advertisement half a second to appear, then tells
    // whether one is in the scene.
    const auto finishGames = [&](int count) {
        for (int i = 0; i < count; ++i) ObjectiveEvent<std::string>::OnEvent(EObjectEvent::OnGameFinished);
        game.Wait(0.5);
        return game.Find("InterstitialAd") != nullptr;
    };
    // Nothing is counted before the review prompt, which comes as the third game finishes and so counts it.
    EXPECT_FALSE(finishGames(2));
    EXPECT_NE(Preferences::GetInt("review"), 1);
    EXPECT_FALSE(finishGames(1));
    ASSERT_EQ(Preferences::GetInt("review"), 1);

    // The third game counted as one, so the fourth makes two and the fifth makes three and shows
    // the advertisement.
    EXPECT_FALSE(finishGames(1));
    EXPECT_TRUE(finishGames(1));
    // The old advertisement has to be gone before counting goes on, or finishGames would find it
    // again and report a new one.
    game.Play("wait 4\ntap btnClose\nwait 1");
    ASSERT_EQ(game.Find("InterstitialAd"), nullptr);
    // The count starts afresh after a showing: games six and seven show nothing, and the eighth
    // does.
    EXPECT_FALSE(finishGames(2));
    EXPECT_TRUE(finishGames(1));
}

} // namespace
} // namespace brimvale::test
