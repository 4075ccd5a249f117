/*
 * Works the settings screen by its buttons and checks the effect where it lands: in the marks on
 * screen, in the playing music and chosen language, and in what the game asked of the device, such
 * as vibrations, clipboard text and opened pages. The first test runs the game in two processes
 * over one data folder, so what the second finds can only have come from disk. The others need a
 * single game each.
 */
#include <gtest/gtest.h>

#include "core/sound/SettingInfo.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "engine/system/Device.h"
#include "localization/LocalizeManager.h"
#include "online/Account.h"
#include "screens/widgets/UiButton.h"
#include "support/basic/LogCapture.h"
#include "support/basic/OwnProcess.h"
#include "support/game/TestGame.h"

namespace brimvale::test {
namespace {

SettingInfo& Setting() {
    return GameManager::Instance().Setting();
}

// Looks the source up afresh on each call, because the lobby's objects do not outlast a change of
// scene. With no BGM object it throws, so a missing source is not mistaken for a muted one.
const AudioSource& LobbyMusic() {
    for (const auto& object : World::Current().Objects()) {
        if (SceneObject* music = object->Find("BGM")) return music->Require<AudioSource>();
    }
    throw std::runtime_error("no music is playing");
}

/// Dies in the arena, which vibrates unless vibration is off, and goes back to the lobby.
int VibrationsOfARun(TestGame& game) {
    // The device's count keeps growing while the process lives, so only the difference belongs to
    // this run. The lobby must be in view, as the first step taps btnStart.
    const int before = Device::Requested().vibrations;
    game.Play("tap btnStart\nuntil OnClickRetry\ntap OnClickFinished\nuntil btnStart\n");
    return Device::Requested().vibrations - before;
}

TEST(SettingsScreens, TheSwitchesAndTheLanguageTakeEffectAtOnceAndSurviveARestart) {
    TempFolder folder;
    const GameSetup setup{.dataDir = folder / "data"};
    InOwnProcess([&] {
        TestGame game(setup);
        // Shows that a run does vibrate by default; without this the zeros expected later would
        // prove nothing about the switch.
        EXPECT_GT(VibrationsOfARun(game), 0);
        game.Play("tap btnSetting\nuntil btnBgmMute\n");
        // A mark can be found only while its switch is on, so finding none means the sound is not
        // muted.
        EXPECT_FALSE(game.Find("goIsBgmMute"));
        EXPECT_FALSE(LobbyMusic().mute);

        game.Play("tap btnBgmMute\ntap btnSoundMute\ntap btnVibrateOff\n");
        for (const char* mark : {"goIsBgmMute", "goIsSoundMute", "goIsVibrateOff"}) {
            EXPECT_TRUE(game.Find(mark)) << mark;
        }
        EXPECT_TRUE(LobbyMusic().mute);
        EXPECT_TRUE(Setting().SoundMute());

        // The language popup opens over the panel, whose label follows at once.
        game.Play("tap btnLanguage\nuntil btnKr\ntap btnKr\nexpect 한국어\n");
        for (const char* button : {"btnKr", "btnEn", "btnZh", "btnJp"}) {
            // Exactly one button may be active. The std::string makes this compare the characters;
            // two plain literals would compare addresses.
            EXPECT_EQ(game.Find(button)->Require<UiButton>().IsActivate(), button == std::string("btnKr"));
        }
        EXPECT_EQ(LocalizeManager::Country(), Country::Korean);
        // The first step back closes the language popup and shows the panel's title again, the
        // second leads to the lobby, where the next run has to start.
        game.Play("back\nexpect 설정\nback\nexpect 시작\n");
        EXPECT_EQ(VibrationsOfARun(game), 0);
    });
    InOwnProcess([&] {
        TestGame game(setup);
        EXPECT_EQ(LocalizeManager::Country(), Country::Korean);
        // Checked before the panel is opened, so the saved switches must take effect at the start
        // and not when the screen reads them.
        EXPECT_TRUE(LobbyMusic().mute);
        EXPECT_TRUE(Setting().SoundMute());
        EXPECT_EQ(VibrationsOfARun(game), 0);
        game.Play("tap btnSetting\nuntil btnBgmMute\nexpect 한국어\nuntil goIsVibrateOff\n");

        // A switch pressed twice is back where it was, on screen and in the preferences.
        game.Tap("btnBgmMute");
        EXPECT_FALSE(game.Find("goIsBgmMute"));
        EXPECT_FALSE(LobbyMusic().mute);
        game.Tap("btnBgmMute");
        EXPECT_TRUE(game.Find("goIsBgmMute"));
        EXPECT_TRUE(LobbyMusic().mute);
    });
}

TEST(SettingsScreens, TheCopyButtonAlwaysSaysSoAndTheHiddenButtonsStayHidden) {
    TestGame game;
    game.Play("tap btnSetting\nuntil btnCopyUid\n");
    game.Expect(Device::Id());
    EXPECT_FALSE(game.Find("btnBackup"));
    EXPECT_FALSE(game.Find("btnRollback"));
    // The second press comes after the first message has gone, so it shows that the button works
    // again and not that an old message stayed.
    for (int press = 0; press < 2; ++press) {
        game.Tap("btnCopyUid");
        game.Expect("Device ID copied.");
        EXPECT_EQ(Device::Requested().clipboard, Device::Id());
        game.Wait(4);
        EXPECT_FALSE(game.Shows("Device ID copied.")) << "the message goes by itself";
    }
}

TEST(SettingsScreens, BothLegalButtonsOpenTheTermsPage) {
    TestGame game({.settings = R"({"termsUrl": "https://brimvale.test/terms",
                                   "supportUrl": "https://brimvale.test/help"})"});
    game.Play("tap btnSetting\nuntil btnTerms\n");
    for (const char* button : {"btnPrivacyPolicy", "btnTerms"}) {
        // Opening the support page first overwrites the recorded address. Without it the second
        // legal button would pass on the page that the first one opened.
        game.Tap("btnSurport");
        EXPECT_EQ(Device::Requested().page, "https://brimvale.test/help");
        game.Tap(button);
        EXPECT_EQ(Device::Requested().page, "https://brimvale.test/terms") << button;
    }
}

TEST(SettingsScreens, APageWithoutAnAddressOpensNothingAndSaysWhy) {
    TestGame game;
    LogCapture log;
    game.Play("tap btnSetting\nuntil btnTerms\ntap btnTerms\ntap btnSurport\n");
    EXPECT_EQ(Device::Requested().page, "");
    // Neither address is set here, so each of the two taps leaves one log line and the recorded
    // page stays empty.
    EXPECT_EQ(log.Count("No page was opened: its address setting is empty"), 2);
}

} // namespace
} // namespace brimvale::test
