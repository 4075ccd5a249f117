/*
 * Plays the game through its buttons to check when advertisements appear and what they give. A
 * rewarded card grants a revive or a product only once its countdown has run out, and an
 * interstitial comes after a number of finished games. The outcome is read from the revive count,
 * the gold, the log and the objects that can be found. Several checks depend on how many games
 * were finished before, so the order of the runs matters.
 */
#include <gtest/gtest.h>

#include "core/utility/ExCoroutine.h"
#include "engine/drive/Driver.h"
#include "engine/scene/Time.h"
#include "engine/system/Preferences.h"
#include "gameplay/run/MainController.h"
#include "popups/UiDepthManager.h"
#include "progression/items/ItemManager.h"
#include "progression/profile/UserProfileInfoManager.h"
#include "progression/shop/ProductInfo.h"
#include "progression/shop/ProductManager.h"
#include "support/basic/LogCapture.h"
#include "support/game/TestGame.h"

namespace brimvale::test {
namespace {

// Ends under the result, which is where kFinishRun takes over and returns to the lobby. Joined in
// that order they make one finished game that can be repeated.
constexpr std::string_view kRunToDeath = "tap btnStart\nuntil OnClickRetry\n";
constexpr std::string_view kFinishRun = "tap OnClickFinished\nuntil btnStart\n";

int RevivesLeft() {
    return GameManager::Instance().MainController().EnableReviveCount();
}

TEST(Advertisements, ARewardedAdvertisementPaysForAReviveOnlyWhenWatchedToTheEnd) {
    TestGame game;
    LogCapture log;
    game.Play(kRunToDeath);
    ASSERT_EQ(Time::Scale(), 0) << "game time stands behind the result";
    const int revives = RevivesLeft();

    // Closed early: nothing is earned, the result stays, and the next advertisement is ready.
    game.Tap("OnClickRetry");
    game.Until("RewardedAd");
    game.Expect("Reward in 3 s");
    // Tap throws when something covers its target, which is how the card is shown to block the
    // result.
    EXPECT_THROW(game.Tap("OnClickFinished"), StepFailure) << "the card covers the game";
    game.Wait(1);
    game.Tap("RewardedAd/btnClose");
    game.Wait(0.5);
    EXPECT_FALSE(game.Find("RewardedAd"));
    EXPECT_TRUE(game.Find("OnClickRetry"));
    EXPECT_EQ(RevivesLeft(), revives);
    EXPECT_FALSE(log.Has("플레이어에게 보상 지급 완료!"));
    // The closed card is followed by a new load, without which the next tap on OnClickRetry would
    // have nothing to show.
    EXPECT_TRUE(log.Has("보상형 광고 닫힘, 다시 로드"));

    // The back key closes the card early too, and does not reach the result beneath.
    game.Tap("OnClickRetry");
    game.Until("RewardedAd");
    // Half of the 3 s countdown, so btnContinue is not there yet.
    game.Wait(1.5);
    EXPECT_FALSE(game.Find("btnContinue"));
    game.Back();
    game.Wait(0.5);
    EXPECT_FALSE(game.Find("RewardedAd"));
    EXPECT_TRUE(game.Find("OnClickRetry"));
    EXPECT_EQ(RevivesLeft(), revives);

    // Watched: the countdown runs on real time while game time stands, and the reward revives.
    game.Tap("OnClickRetry");
    game.Until("RewardedAd");
    game.Wait(3.1);
    game.Expect("Reward earned");
    game.Tap("btnContinue");
    game.Wait(0.5);
    EXPECT_FALSE(game.Find("RewardedAd"));
    EXPECT_FALSE(game.Find("OnClickRetry")) << "back in the arena";
    EXPECT_EQ(RevivesLeft(), revives - 1);
    // The capture spans all three showings, so a count of 1 also proves that the two early closes
    // paid nothing.
    EXPECT_EQ(log.Count("플레이어에게 보상 지급 완료!"), 1);
    EXPECT_GT(Time::Scale(), 0);
}

TEST(Advertisements, AProductPaidByAnAdvertisementIsGrantedOnlyWhenWatched) {
    TestGame game;
    Item& gold = *game->ItemManager().GetItem("gold");
    ProductInfo& product = *game->ProductManager().GetProductInfo("ad_gold");
    game.Wait(0.5); // for the first advertisement to load
    // Starts the purchase as a coroutine and returns once the card is up, with the outcome still
    // open for the test to decide.
    const auto purchase = [&] {
        ExCoroutine::ExStartCoroutine(product.RequestPurchase());
        game.Until("RewardedAd");
    };

    purchase();
    game.Tap("RewardedAd/btnClose");
    game.Wait(0.5);
    EXPECT_EQ(gold.Value(), 0);
    // IsUsedPopup is true while no popup is open.
    EXPECT_TRUE(UiDepthManager::IsUsedPopup()) << "the purchase's overlay closed with the card";

    purchase();
    game.Wait(3.1);
    game.Tap("btnContinue");
    game.Wait(0.5);
    // From 0 to 150 is a single grant, so the abandoned purchase added nothing later either.
    EXPECT_EQ(gold.Value(), 150);
    EXPECT_FALSE(game.Find("RewardedAd"));
}

TEST(Advertisements, ALoadThatFailsIsNotTriedAgainAndTheButtonDoesNothing) {
    // Made before the game, so that loads begun while it starts are captured too.
    LogCapture log;
    TestGame game({.settings = R"({"rewardedAdUnitIdForTest": ""})"});
    game.Play(kRunToDeath);
    const int revives = RevivesLeft();
    game.Tap("OnClickRetry");
    game.Wait(1);
    EXPECT_FALSE(game.Find("RewardedAd"));
    EXPECT_EQ(RevivesLeft(), revives);
    EXPECT_TRUE(log.Has("광고 아직 준비 안됨"));
    // Still one failure after the tap, so neither the game nor the button has tried another load.
    EXPECT_EQ(log.Count("보상형 광고 로드 실패: "), 1);
    EXPECT_EQ(log.Count("전면 광고 로드 성공"), 1) << "the other format is unaffected";
}

TEST(Advertisements, AnAdFreePlayerIsWavedThroughWithoutACard) {
    TestGame game;
    game->UserProfileInfoManager().SetAdblock(true);
    // Marks the review prompt as already given, so that finished games would count towards an
    // interstitial.
    Preferences::SetInt("review", 1);
    game.Play(kRunToDeath);
    const int revives = RevivesLeft();
    game.Tap("OnClickRetry");
    game.Wait(0.5);
    EXPECT_FALSE(game.Find("RewardedAd"));
    EXPECT_EQ(RevivesLeft(), revives - 1);

    // Three finished games would call for an interstitial.
    game.Play(std::string("until OnClickFinished\n") + std::string(kFinishRun));
    // The revived run was finished just above as the first game, so these two make three.
    for (int run = 2; run <= 3; ++run) game.Play(std::string(kRunToDeath) + std::string(kFinishRun));
    game.Wait(0.5);
    EXPECT_FALSE(game.Find("InterstitialAd"));
}

TEST(Advertisements, AfterTheReviewPromptEveryThirdFinishedGameShowsAnInterstitial) {
    TestGame game;
    LogCapture log;
    for (int run = 1; run <= 3; ++run) game.Play(std::string(kRunToDeath) + std::string(kFinishRun));
    game.Wait(0.5);
    EXPECT_EQ(Preferences::GetInt("review"), 1);
    EXPECT_TRUE(log.Has("Review flow finished successfully!"));
    EXPECT_FALSE(game.Find("InterstitialAd")) << "the third game asked for a review, and showed nothing";
    EXPECT_TRUE(UiDepthManager::IsUsedPopup());

    // The game that asked for the review counts as the first of three.
    game.Play(std::string(kRunToDeath) + std::string(kFinishRun));
    EXPECT_FALSE(game.Find("InterstitialAd"));
    // The third game counts as one, the fourth as two and this fifth as three, so finishing it
    // brings up the card.
    game.Play(std::string(kRunToDeath) + "tap OnClickFinished\nuntil InterstitialAd\nexpect Close in 3 s\n");

    // It cannot be closed before its time, by its button or the back key.
    game.Wait(1);
    game.Tap("InterstitialAd/btnClose");
    game.Back();
    EXPECT_TRUE(game.Find("InterstitialAd"));
    // With the second waited above this makes 3.1 s, just past the countdown of 3 s.
    game.Wait(2.1);
    game.Tap("btnContinue");
    game.Wait(0.5);
    EXPECT_FALSE(game.Find("InterstitialAd"));
    // The tap succeeds only if nothing covers the lobby's button any more.
    game.Tap("btnStart");
}

} // namespace
} // namespace brimvale::test
