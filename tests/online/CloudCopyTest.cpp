/*
 * Checks how one player's progress travels between devices through a shared account file. A device
 * signs in, the player chooses between the cloud copy and the device's own, and from then on saves
 * push their records to the file. Most tests run each device in a process of its own, because the
 * game's managers are reached through process-wide instances. The devices share nothing but files
 * in the fixture's folder, and the tests compare the rows and their locks before and after.
 */
#include <gtest/gtest.h>

#include "online/Account.h"
#include "progression/difficulty/GameDifficultModeManager.h"
#include "progression/items/ItemManager.h"
#include "progression/profile/UserProfileInfoManager.h"
#include "support/basic/LogCapture.h"
#include "support/basic/OwnProcess.h"
#include "support/game/TestGame.h"

namespace brimvale::test {
namespace {

// Seconds from one autosave to the next. Waits usually add one more second, so that the push has
// time to reach the account file.
constexpr double kAutosave = 20;

/// Its play-time clock runs on between the save file and the push, which reads the record a few frames later.
constexpr std::string_view kPlayTimeKeeper = "UserProfileInfoManager";

std::int64_t Gold() {
    return GameManager::Instance().ItemManager().GetItem("gold")->Value();
}

// True once the choice between cloud and device is settled, and false while it is open or was
// closed undecided.
bool IsSynchronized() {
    return GameManager::Instance().UserProfileInfoManager().IsAccountSynchronization();
}

/// Two devices of one player: two data folders, one account file.
class CloudCopy : public ::testing::Test {
protected:
    // A device that has not chosen yet is shown PopupDataSelect after signing in.
    GameSetup Device(bool hasChosen) const {
        return {.settings = AccountSettings(account), .returningPlayer = hasChosen};
    }

    TempFolder folder;
    // Must be declared after folder, since members are initialised in the order of their
    // declaration.
    const std::filesystem::path account = folder / "accounts.db";
};

TEST_F(CloudCopy, ASecondDeviceWaitsForTheChoiceAndThenTakesTheFirstOnesProgress) {
    InOwnProcess([&] {
        TestGame game(Device(true));
        ASSERT_TRUE(game.RunUntil(IsSignedIn, 10));
        // The run that follows may earn gold too, so later checks compare with the total written
        // out below and expect at least 4321 here.
        game->ItemManager().GetItem("gold")->AddValue(4321);
        game.Play("tap btnStart\nuntil OnClickFinished\ntap OnClickFinished\nuntil btnStart");
        game.Wait(kAutosave + 1);
        // Variables changed in the other process would not come back to this one, so the totals
        // are handed over in a file.
        ReplaceFile(folder / "a.txt",
                    fmt::format("{} {}", Gold(), game->GameDifficultModeManager().MaxScore()));
    });
    const auto pushedByA = CloudRows(account);
    ASSERT_EQ(pushedByA.size(), 11u);
    std::int64_t goldOfA = 0, scoreOfA = 0;
    std::istringstream(ReadFile(folder / "a.txt")) >> goldOfA >> scoreOfA;
    ASSERT_GE(goldOfA, 4321);
    ASSERT_GT(scoreOfA, 0) << "the run was scored";

    InOwnProcess([&] {
        TestGame game(Device(false));
        game.Until("PopupDataSelect");
        game.Wait(2 * kAutosave + 1);
        // A push raises a row's lock, so an unchanged lock after two autosave periods shows that
        // nothing went up.
        EXPECT_EQ(CloudRows(account).at("ItemManager").lock, pushedByA.at("ItemManager").lock)
            << "the device's empty progress went up while the choice was open";
        // Nothing came down either while the choice was open.
        EXPECT_EQ(Gold(), 0);

        game.Tap("btnCloud");
        // Taking the cloud copy goes on over several frames, so the checks wait for the choice to
        // be settled and the loading popup to go.
        ASSERT_TRUE(game.RunUntil([] { return IsSynchronized() && !LoadingShown(); }, 5));
        EXPECT_EQ(Gold(), goldOfA);
        EXPECT_EQ(game->GameDifficultModeManager().MaxScore(), scoreOfA);
        EXPECT_EQ(SavedText("ItemManager"), pushedByA.at("ItemManager").value) << "written to the save file";
        EXPECT_NE(SavedText("TutorialManager"), pushedByA.at("TutorialManager").value)
            << "which tutorials were seen stays with the device";

        // The next save sends the records back, the device's tutorials with them.
        game.Wait(kAutosave);
        const auto pushedByB = CloudRows(account);
        for (const auto& [key, row] : pushedByB) {
            // A higher lock proves that the row was written again, even where its value is the
            // same as before.
            EXPECT_GT(row.lock, pushedByA.at(key).lock) << key;
            if (key != kPlayTimeKeeper) {
                EXPECT_EQ(row.value, SavedText(key)) << key;
            }
        }
    });
}

TEST_F(CloudCopy, KeepingTheDevicesProgressReplacesTheCloudCopyAtTheNextSave) {
    InOwnProcess([&] {
        TestGame game(Device(true));
        ASSERT_TRUE(game.RunUntil(IsSignedIn, 10));
        game->ItemManager().GetItem("gold")->AddValue(4321);
        // Pushes at once instead of waiting for the autosave; the second after it lets the push
        // arrive before the process ends.
        SaveAndPush();
        game.Wait(1);
    });
    const auto pushedByA = CloudRows(account);
    // Makes sure the cloud holds something to replace, or the zero gold further down would prove
    // little.
    ASSERT_NE(pushedByA.at("ItemManager").value.find("4321"), std::string::npos);

    InOwnProcess([&] {
        TestGame game(Device(false));
        game.Until("PopupDataSelect");
        game.Tap("btnClient");
        // Keeping the device's progress needs nothing fetched, so this is checked right after the
        // tap, unlike the choice of the cloud.
        EXPECT_TRUE(IsSynchronized());
        EXPECT_FALSE(game.Find("PopupDataSelect"));
        EXPECT_TRUE(UiDepthManager::IsUsedPopup()) << "no popup is left open";

        game.Wait(kAutosave + 1);
        EXPECT_EQ(Gold(), 0);
        const auto rows = CloudRows(account);
        ASSERT_EQ(rows.size(), 11u);
        for (const auto& [key, row] : rows) {
            EXPECT_GT(row.lock, pushedByA.at(key).lock) << key;
            if (key != kPlayTimeKeeper) {
                EXPECT_EQ(row.value, SavedText(key)) << key;
            }
        }
    });
}

TEST_F(CloudCopy, ClosingTheChoiceChangesNothingAndItIsOfferedAgain) {
    InOwnProcess([&] {
        TestGame game(Device(false));
        game.Until("PopupDataSelect");
        game.Tap("PopupDataSelect/btnClose");
        EXPECT_FALSE(game.Find("PopupDataSelect"));
        EXPECT_TRUE(UiDepthManager::IsUsedPopup());
        EXPECT_FALSE(IsSynchronized());

        game.Wait(kAutosave + 1);
        EXPECT_TRUE(CloudRows(account).empty()) << "nothing is pushed before the choice";

        // The choice is still unsettled, so another login brings the popup back.
        LogInManager::Instance()->Login();
        game.Until("PopupDataSelect");
    });
}

// One device pushes 55 gold; the other takes it, adds 1 and pushes 56; the first then takes the
// 56. Signs enforce this order, and each device can only show the right number if the other's push
// got through.
TEST_F(CloudCopy, TwoDevicesRunningAtOnceShareOneCopy) {
    // Each device waits, in real time, for the other's sign.
    const auto signal = [&](const char* sign) { ReplaceFile(folder / sign, ""); };
    const auto awaitSign = [&](TestGame& game, const char* sign) {
        // At most 400 × 0.05 s = 20 s. Only the existence of the file matters, as its content is
        // empty.
        for (int tries = 0; tries < 400 && !std::filesystem::exists(folder / sign); ++tries) game.Sleep(0.05);
        ASSERT_TRUE(std::filesystem::exists(folder / sign)) << sign;
    };
    const auto takeCloudCopy = [](TestGame& game) {
        bool taken = false;
        // The load finishes through a callback, so frames must run until it is called.
        game->UserDataManager().LoadCloudData([&] { taken = true; });
        ASSERT_TRUE(game.RunUntil([&] { return taken; }, 5));
    };
    const auto device = [&](int gold, const char* ready, const char* awaited) {
        // Captures copies, because the call that made this lambda has returned by the time a
        // process runs it.
        return [=, this] {
            // Both devices are alive at once, so each gets a data folder named after its own sign.
            TestGame game(
                {.dataDir = folder / (std::string("device-") + ready), .settings = AccountSettings(account)});
            ASSERT_TRUE(game.RunUntil(IsSignedIn, 10));
            signal(ready);
            awaitSign(game, awaited);
            // A gold amount other than zero makes this the device that pushes first; zero makes it
            // the one that answers.
            if (gold) {
                game->ItemManager().GetItem("gold")->AddValue(gold);
                SaveAndPush();
                // The push must be in the account file before the sign is given, or the other
                // device could load the older copy.
                game.Wait(1);
                signal("pushed");
                awaitSign(game, "taken");
                takeCloudCopy(game);
                EXPECT_EQ(Gold(), 56) << "the other device's push came back";
            } else {
                awaitSign(game, "pushed");
                takeCloudCopy(game);
                EXPECT_EQ(Gold(), 55);
                game->ItemManager().GetItem("gold")->AddValue(1);
                SaveAndPush();
                game.Wait(1);
                signal("taken");
            }
        };
    };
    // The signs are crossed, so neither device goes on before both are signed in.
    InOwnProcesses({device(55, "a", "b"), device(0, "b", "a")});
}

TEST_F(CloudCopy, WhatTheCloudLacksLeavesTheDevicesOwn) {
    TestGame game(Device(false));
    LogCapture log;
    game.Until("PopupDataSelect");
    game.Tap("btnCloud");
    ASSERT_TRUE(game.RunUntil([] { return IsSynchronized() && !LoadingShown(); }, 5));
    EXPECT_TRUE(log.Has("No data found."));
    EXPECT_TRUE(log.Has("UserDataManager Initialized successfully."));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(UserData::UserDataManager::localSavePath()),
                            std::filesystem::directory_iterator()),
              11);

    // Only the items are in the cloud: they are taken, and every other manager is handed no record.
    game->ItemManager().GetItem("gem")->AddValue(3);
    Database(account).Run("INSERT INTO items (area, key, value) VALUES ('player/ann', 'ItemManager', ?)",
                          {std::string(R"({"list":[{"k":"gold","v":777,"m":0}]})")});
    // Drops the messages of the first load, so that the counts below belong to the second alone.
    log.Clear();
    bool calledBack = false;
    game->UserDataManager().LoadCloudData([&] { calledBack = true; });
    ASSERT_TRUE(game.RunUntil([&] { return calledBack; }, 5));
    EXPECT_EQ(Gold(), 777);
    EXPECT_EQ(game->ItemManager().GetItem("gem")->Value(), 3) << "a row that the record lacks is left alone";
    // Of the 11 records ItemManager is present and TutorialManager is not asked for, because it
    // stays with the device, which leaves 9.
    EXPECT_EQ(log.Count("There is no such key as "), 9);
    EXPECT_TRUE(log.Has("There is no such key as TimePeriodManager!"));
    EXPECT_FALSE(log.Has("There is no such key as TutorialManager!"));
    EXPECT_FALSE(LoadingShown());
}

} // namespace
} // namespace brimvale::test
