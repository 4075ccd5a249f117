/*
 * Drives sound effects, vibration and the review request inside a whole TestGame. Results are read
 * from outside: the list of active effects, the device's count of requests, the stored preferences
 * and the captured log.
 */
#include <gtest/gtest.h>

#include "core/sound/SFXObject.h"
#include "core/sound/SettingInfo.h"
#include "core/sound/SoundManager.h"
#include "core/utility/ReviewController.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"
#include "support/basic/LogCapture.h"
#include "support/game/TestGame.h"

namespace brimvale::test {
namespace {

TEST(SoundManager, EffectsFollowTheMuteSettingAndGoWhenTheyEnd) {
    TestGame game;
    SettingInfo& setting = game->Setting();
    EXPECT_FALSE(setting.BgmMute() || setting.SoundMute() || setting.VibrateOff());

    // Muted before the effect starts, so the new source has to take the setting over. The switch
    // back happens while it plays and must reach it too. A muted source still counts as playing.
    setting.SetSoundMute(true);
    SoundManager::ActiveSound("Item_Purchase_5");
    ASSERT_EQ(SoundManager::ActivateList().size(), 1u);
    const AudioSource& source = SoundManager::ActivateList()[0]->Object().Require<AudioSource>();
    EXPECT_TRUE(source.mute);
    EXPECT_TRUE(source.IsPlaying());
    setting.SetSoundMute(false);
    EXPECT_FALSE(source.mute);
    EXPECT_EQ(Preferences::GetInt("SoundMute"), 0);

    // An unknown clip adds no entry, so the size stays 1.
    SoundManager::ActiveSound("no such clip");
    EXPECT_EQ(SoundManager::ActivateList().size(), 1u);
    game.Wait(5);
    EXPECT_TRUE(SoundManager::ActivateList().empty());
}

TEST(SoundManager, VibratesUnlessTurnedOffAndSaysWhenItCannotPlay) {
    TestGame game;
    // Taken after the game is up, so vibrations requested earlier do not count.
    const int before = Device::Requested().vibrations;
    SoundManager::ActiveVibrate();
    EXPECT_EQ(Device::Requested().vibrations, before + 1);
    game->Setting().SetVibrateOff(true);
    SoundManager::ActiveVibrate();
    EXPECT_EQ(Device::Requested().vibrations, before + 1);
    EXPECT_EQ(Preferences::GetInt("VibrateOff"), 1);

    LogCapture log;
    game->SoundManager().Dispose();
    SoundManager::ActiveSound("CLICK");
    EXPECT_TRUE(log.Has("SoundManager 활성화 되지 않음"));
    EXPECT_TRUE(SoundManager::ActivateList().empty());
    // Undoes the Dispose above before the game itself is torn down.
    game->SoundManager().Initialize();
}

TEST(ReviewController, AsksAtTheThirdFinishedRunOncePerInstallation) {
    TestGame game;
    LogCapture log;
    ReviewController& review = ReviewController::Instance();
    review.OnProgress();
    review.OnProgress();
    game.Wait(0.1);
    EXPECT_NE(Preferences::GetInt("review"), 1);

    review.OnProgress();
    // Checked before any frame passes: the third call stores the mark at once, while the flow
    // finishes during the wait that follows.
    EXPECT_EQ(Preferences::GetInt("review"), 1);
    game.Wait(0.1);
    EXPECT_EQ(log.Count("Review flow finished successfully!"), 1);

    review.OnProgress();
    game.Wait(0.1);
    EXPECT_EQ(log.Count("Review flow finished successfully!"), 1);
}

} // namespace
} // namespace brimvale::test
