/*
 * Makes the cloud store fail in chosen calls and checks that a pull applies all of the cloud copy
 * or none of it, while a push skips a refused row. The games share one accounts database in a
 * temporary folder, and FaultyServices stands between the running game and that store. A row's
 * lock grows when the row is written, so comparing locks before and after shows which rows a push
 * reached and that a failed pull wrote none.
 */
#include <gtest/gtest.h>

#include "online/Account.h"
#include "online/FaultyServices.h"
#include "progression/items/ItemManager.h"
#include "progression/profile/UserProfileInfoManager.h"
#include "support/basic/LogCapture.h"
#include "support/basic/OwnProcess.h"
#include "support/game/TestGame.h"

namespace brimvale::test {
namespace {

Item& Gold() {
    return *GameManager::Instance().ItemManager().GetItem("gold");
}

bool IsSynchronized() {
    return GameManager::Instance().UserProfileInfoManager().IsAccountSynchronization();
}

// With these kinds a push goes on to the next key; a Fault with no kind ends it, so that one is
// tried apart from this list.
constexpr CloudFailure kStoreKinds[] = {CloudFailure::Validation, CloudFailure::RateLimit,
                                        CloudFailure::Other};

class StoreFailures : public ::testing::Test {
protected:
    /// Another device of the player leaves its progress in the cloud.
    void PushFromAnotherDevice(std::int64_t gold) {
        // The managers hang off one GameManager per process, so the other device needs a process
        // of its own. The database file carries its progress over to the test.
        InOwnProcess([&] {
            TestGame game({.settings = AccountSettings(account)});
            ASSERT_TRUE(game.RunUntil(IsSignedIn, 10));
            Gold().AddValue(gold);
            SaveAndPush();
            game.Wait(1);
        });
        ASSERT_EQ(CloudRows(account).size(), 11u);
    }

    TempFolder folder;
    // Built from folder, so it has to be declared after it.
    const std::filesystem::path account = folder / "accounts.db";
};

TEST_F(StoreFailures, APullThatFailsTakesNothingClosesItsOverlayAndSaysSo) {
    PushFromAnotherDevice(4321);
    // Kept because the last case overwrites this row, and the final pull needs the real value
    // back.
    const std::string avatars = CloudRows(account).at("AvatarManager").value;

    // An empty optional leaves that step working. A case with only reading set thus lists the rows
    // normally and fails when it fetches them.
    struct Case {
        std::string name;
        std::optional<Fault> listing, reading;
        std::optional<std::string> storedAvatars;
    };
    std::vector<Case> cases;
    for (const CloudFailure kind : kStoreKinds) {
        cases.push_back({"listing, " + EnumName(kind), Fault{kind}, {}, {}});
        cases.push_back({"reading, " + EnumName(kind), {}, Fault{kind}, {}});
    }
    cases.push_back({"listing, of no kind of the store", Fault{}, {}, {}});
    // The text has no closing brace, so the read succeeds and the parsing fails. It stays last
    // because the damaged row remains in the database and would spoil any case after it.
    cases.push_back({"a stored value that is not its record", {}, {}, "{\"list\": 5"});

    TestGame game({.settings = AccountSettings(account), .returningPlayer = false});
    game.Until("PopupDataSelect");
    FaultyServices faults;
    faults.InstallCloud();
    LogCapture log;
    game->UserDataManager().RequestLocalSave();
    const std::string savedItems = SavedText("ItemManager");
    const auto cloudBefore = CloudRows(account);

    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        faults.cloud->listing = test.listing;
        faults.cloud->reading = test.reading;
        if (test.storedAvatars) {
            Database(account).Run("UPDATE items SET value = ? WHERE key = 'AvatarManager'",
                                  {*test.storedAvatars});
        }
        // The first case finds the popup open from the start. A failed pull closes it, and a new
        // login brings it back.
        if (!game.Find("PopupDataSelect")) {
            LogInManager::Instance()->Login();
            game.Until("PopupDataSelect");
        }
        log.Clear();
        game.Tap("btnCloud");
        ASSERT_TRUE(game.RunUntil([] { return !LoadingShown(); }, 5));

        EXPECT_TRUE(game.Shows("Couldn't fetch your cloud copy")) << game.Tree();
        EXPECT_TRUE(log.Has("UserDataManager Initialize failed: "));
        EXPECT_FALSE(log.Has("UserDataManager Initialized successfully."));
        EXPECT_FALSE(IsSynchronized());
        EXPECT_EQ(Gold().Value(), 0) << "the items, read before the failure, were not applied";
        EXPECT_EQ(SavedText("ItemManager"), savedItems);
        // Locks are compared rather than values, since the last case changes a value directly and
        // leaves its lock alone.
        for (const auto& [key, row] : CloudRows(account))
            EXPECT_EQ(row.lock, cloudBefore.at(key).lock) << key;

        game.Wait(5);
        // IsUsedPopup is true when no popup is open; the wait lets the failure message go first.
        EXPECT_TRUE(UiDepthManager::IsUsedPopup()) << "something is left open";
    }

    // Once the store answers again, the same choice works.
    faults.cloud->listing.reset();
    faults.cloud->reading.reset();
    Database(account).Run("UPDATE items SET value = ? WHERE key = 'AvatarManager'", {avatars});
    LogInManager::Instance()->Login();
    game.Until("PopupDataSelect");
    game.Tap("btnCloud");
    ASSERT_TRUE(game.RunUntil([] { return IsSynchronized() && !LoadingShown(); }, 5));
    EXPECT_EQ(Gold().Value(), 4321);
}

TEST_F(StoreFailures, AKeyThatTheStoreRefusesIsSkippedAndTheRestStillGoUp) {
    TestGame game({.settings = AccountSettings(account)});
    ASSERT_TRUE(game.RunUntil(IsSignedIn, 10));
    FaultyServices faults;
    faults.InstallCloud();
    faults.cloud->writingKey = "ItemManager";
    // This push runs before a fault is set, so each row exists and before.at(key) finds it in the
    // rounds below.
    SaveAndPush();
    game.Wait(1);
    LogCapture log;

    for (const CloudFailure kind : kStoreKinds) {
        SCOPED_TRACE(EnumName(kind));
        const auto before = CloudRows(account);
        faults.cloud->writing = Fault{kind};
        Gold().AddValue(1);
        log.Clear();
        SaveAndPush();
        game.Wait(1);

        const auto after = CloudRows(account);
        EXPECT_EQ(after.at("ItemManager").lock, before.at("ItemManager").lock);
        EXPECT_EQ(log.Errors().size(), 1u) << "the refusal is logged";
        for (const auto& [key, row] : after) {
            if (key != "ItemManager") {
                // Only the gold changed, yet the other rows get a new lock too: a push sends them
                // whether or not they differ.
                EXPECT_GT(row.lock, before.at(key).lock) << key;
            }
        }
        EXPECT_NE(SavedText("ItemManager").find(fmt::format("\"v\":{}", Gold().Value())), std::string::npos)
            << "the save file has it all the same";
    }

    // A failure of no kind that the store knows drops the rest of that push, and the next push sends it all.
    const auto before = CloudRows(account);
    // writingKey still names ItemManager, so the push writes TimePeriodManager, fails at the items
    // and stops there.
    faults.cloud->writing = Fault{};
    SaveAndPush();
    game.Wait(1);
    const auto dropped = CloudRows(account);
    EXPECT_GT(dropped.at("TimePeriodManager").lock, before.at("TimePeriodManager").lock) << "it came first";
    for (const auto& [key, row] : dropped) {
        if (key != "TimePeriodManager") {
            EXPECT_EQ(row.lock, before.at(key).lock) << key;
        }
    }

    faults.cloud->writing.reset();
    SaveAndPush();
    game.Wait(1);
    const auto rows = CloudRows(account);
    for (const auto& [key, row] : rows) EXPECT_GT(row.lock, dropped.at(key).lock) << key;
    EXPECT_EQ(rows.at("ItemManager").value, SavedText("ItemManager"));
}

} // namespace
} // namespace brimvale::test
