/*
 * Follows the sign-in from the start of the game to its announcement: when it succeeds, when one
 * step of it breaks, and when the account file cannot be used. The tests read the outcome from the
 * LogInManager singleton, from a listener that counts announcements, from the log and from the
 * account file. The failure tests share two helpers, one that checks the signed-out state and one
 * that plays a run and looks for the earnings on disk. Most games here run in a process and folder
 * of their own, so that one sign-in cannot colour the next.
 */
#include <gtest/gtest.h>

#include "core/events/ObjectiveEvent.h"
#include "engine/scene/World.h"
#include "engine/system/Preferences.h"
#include "online/Account.h"
#include "online/FaultyServices.h"
#include "progression/items/ItemManager.h"
#include "progression/profile/UserProfileInfoManager.h"
#include "support/basic/LogCapture.h"
#include "support/basic/OwnProcess.h"
#include "support/game/TestGame.h"

namespace brimvale::test {
namespace {

/// Counts the announcements of a sign-in.
struct SignInListener : Tracked {
    SignInListener() {
        ObjectiveEvent<bool>::AddEvent(EObjectEvent::OnSuccessGoogleLogin,
                                       Bind<&SignInListener::Heard>(*this));
    }
    // A success adds 1 and a failure 100, so one number tells both apart: 2 is two successes, 101
    // one of each.
    void Heard(const EventData<bool>& signedIn) { heard += signedIn.data ? 1 : 100; }
    int heard = 0;
};

/// The game still plays, and keeps what it earns, with no account at all.
void PlayOffline(TestGame& game) {
    EXPECT_FALSE(game.Find("PopupDataSelect"));
    EXPECT_FALSE(LoadingShown());
    game->ItemManager().GetItem("gold")->AddValue(77);
    game.Play("tap btnStart\nuntil OnClickFinished\ntap OnClickFinished\nuntil btnStart");
    // Nothing here asks for a save, so the game gets time to write by itself before the saved text
    // is read.
    game.Wait(21);
    // Compares with the gold held now and not with the 77 added, because the run may have earned
    // more. A value of 77 is looked for as "v":77.
    EXPECT_NE(
        SavedText("ItemManager").find(fmt::format("\"v\":{}", game->ItemManager().GetItem("gold")->Value())),
        std::string::npos);
    EXPECT_TRUE(UiDepthManager::IsUsedPopup()) << game.Tree();
}

void ExpectSignedOut(TestGame& game, const SignInListener& listener) {
    const LogInManager& logIn = *LogInManager::Instance();
    EXPECT_FALSE(logIn.IsLogin());
    EXPECT_EQ(logIn.PlatformUid(), "");
    // Zero means that nothing at all was announced; a failure announced as false would show as
    // 100.
    EXPECT_EQ(listener.heard, 0);
    EXPECT_FALSE(game.Find("PopupDataSelect"));
}

TEST(SignIn, EachFailureIsLoggedAndLeavesThePlayerSignedOutAndPlaying) {
    constexpr std::string_view kNoCode = "Failed to retrieve Google play games authorization code";
    constexpr std::string_view kRefused = "SignInWithGooglePlayGamesAsync failed: ";
    // The message tells how far the sign-in came. The first two rows stop at the games service and
    // report a missing code; the last four report a failed authentication. NoCode belongs to those
    // because the empty code is still handed on, and it is the next step that fails.
    const struct {
        SignInFault fault;
        std::string_view error;  // what GooglePlayGamesError begins with
        std::string_view logged; // what the log holds
    } cases[] = {
        {SignInFault::Canceled, kNoCode, "Canceled"},
        {SignInFault::InternalError, kNoCode, "InternalError"},
        {SignInFault::AuthenticateRefused, "", "refused for the test"},
        {SignInFault::AuthenticateBroken, "", "An error occurred during sign-in: broken for the test"},
        {SignInFault::NoCode, kRefused, kRefused},
        {SignInFault::CodeRefused, kRefused, "SignInWithGooglePlayGamesAsync failed: refused for the test"},
        {SignInFault::CodeUnanswered, kRefused,
         "SignInWithGooglePlayGamesAsync failed: refused for the test"},
        {SignInFault::CodeBroken, kRefused, "SignInWithGooglePlayGamesAsync failed: refused for the test"},
    };
    for (const auto& test : cases) {
        // The trace shows the fault's position in the enum counting from 0, so 4 is NoCode.
        SCOPED_TRACE(static_cast<int>(test.fault));
        TempFolder folder;
        InOwnProcess([&] {
            // Declared before the game so that it outlives it: the game goes on calling the
            // wrapped services until it ends.
            FaultyServices faults;
            const SignInListener listener;
            LogCapture log;
            TestGame game({.settings = AccountSettings(folder / "accounts.db"),
                           .returningPlayer = false,
                           .beforeFirstFrame = [&] { faults.InstallSignIn(test.fault); }});
            game.Wait(3);
            ExpectSignedOut(game, listener);
            EXPECT_TRUE(LogInManager::Instance()->GooglePlayGamesError.starts_with(test.error))
                << LogInManager::Instance()->GooglePlayGamesError;
            EXPECT_TRUE(log.Has(test.logged));
            EXPECT_FALSE(log.Has("Sign-in succeeded."));

            PlayOffline(game);
            // The run was saved on the device, yet without an account no row may reach the account
            // file.
            EXPECT_TRUE(CloudRows(folder / "accounts.db").empty()) << "nothing went up";
        });
    }
}

TEST(SignIn, ADamagedOrLockedAccountFileLeavesTheGameOffline) {
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "damaged");
        TempFolder folder;
        const auto file = folder / "accounts.db";
        // Text of this kind has no SQLite header, so the file cannot be opened as a database.
        const std::string junk(4096, 'x');
        InOwnProcess([&] {
            // Stands before the game and so is destroyed after it, which keeps the lock in place
            // for the whole run.
            std::optional<Database> holder;
            if (locked) {
                holder.emplace(file);
                // The transaction is left open on purpose: while it lasts, SQLite lets no other
                // connection write to the file.
                holder->Run("BEGIN EXCLUSIVE");
            } else {
                ReplaceFile(file, junk);
            }
            const SignInListener listener;
            TestGame game({.settings = AccountSettings(file), .returningPlayer = false});
            game.Wait(3);
            ExpectSignedOut(game, listener);
            EXPECT_EQ(LogInManager::Instance()->GooglePlayGamesError,
                      "Failed to retrieve Google play games authorization code");
            PlayOffline(game);
            // Only the damaged case has known content to compare; the locked file was made by the
            // holder.
            if (!locked) {
                EXPECT_EQ(ReadFile(file), junk) << "the file is left for its owner to look at";
            }
        });
    }
}

TEST(SignIn, ASynchronizedAccountSignsInWithoutAChoiceAndIsAnnouncedOnce) {
    TempFolder folder;
    // The listener is registered before the game is built, so an announcement during the first
    // frames is counted too.
    const SignInListener listener;
    TestGame game({.settings = AccountSettings(folder / "accounts.db", "player-7")});
    ASSERT_TRUE(game.RunUntil(IsSignedIn, 10));
    game.Wait(1);
    EXPECT_EQ(listener.heard, 1);
    EXPECT_FALSE(game.Find("PopupDataSelect"));
    EXPECT_EQ(LogInManager::Instance()->PlatformUid(), "player-7");
    EXPECT_EQ(Preferences::GetString("uid"), "player-7");
    EXPECT_EQ(LogInManager::Instance()->GooglePlayGamesError, "");

    // Every return to the lobby places another, which gives way to the first.
    const LogInManager* first = LogInManager::Instance();
    game.Play("tap btnStart\nuntil OnClickRetry\ntap OnClickFinished\nuntil btnStart\nwait 1\n");
    EXPECT_EQ(LogInManager::Instance(), first);
    // The same object must be both the singleton and the first one found in the world, so a
    // newcomer has not taken its place in either.
    EXPECT_EQ(World::Current().FindFirst<LogInManager>(), first);
    EXPECT_TRUE(first->IsLogin());
    EXPECT_EQ(first->PlatformUid(), "player-7");
    // Still 1 after the return to the lobby: coming back does not announce the sign-in again.
    EXPECT_EQ(listener.heard, 1);
}

TEST(SignIn, TheSettingsButtonRepeatsWhatFollowsASignIn) {
    TempFolder folder;
    const SignInListener listener;
    TestGame game({.settings = AccountSettings(folder / "accounts.db"), .returningPlayer = false});
    game.Until("PopupDataSelect");
    // The choice opened by the sign-in at the start has to be closed first, so that the popup
    // awaited after the button is a new one.
    game.Tap("PopupDataSelect/btnClose");
    game.Play(
        "tap btnSetting\nuntil btnGoogleLogin\nexpect Signed in\ntap btnGoogleLogin\nuntil PopupDataSelect");
    // One success from the start and one from the button.
    EXPECT_EQ(listener.heard, 2);
}

TEST(SignIn, TheAuthorizationCodeIsInNoLogAndNoFile) {
    TempFolder folder;
    InOwnProcess([&] {
        TestGame game({.dataDir = folder / "data", .settings = AccountSettings(folder / "accounts.db")});
        ASSERT_TRUE(game.RunUntil(IsSignedIn, 10));
        // The game runs in another process, so a variable set there would not come back; the code
        // is handed over in a file.
        ReplaceFile(folder / "code", LogInManager::Instance()->GooglePlayGamesToken);
        game.Wait(21);
    });
    const std::string code = ReadFile(folder / "code");
    // An empty code would be found in every file and a very short one could turn up by chance, so
    // the search needs a long one to mean anything.
    ASSERT_GE(code.size(), 32u);
    // The handover file holds the code itself and lies in the searched folder, so it must go
    // before the search.
    std::filesystem::remove(folder / "code");

    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        if (!entry.is_regular_file()) continue;
        ++files;
        EXPECT_EQ(ReadFile(entry.path()).find(code), std::string::npos) << entry.path();
    }
    // Without a lower bound the test would also pass if the game had written next to nothing.
    EXPECT_GE(files, 13) << "the log, the preferences, the save files and the account file were looked at";
}

} // namespace
} // namespace brimvale::test
