#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/base/Files.h"
#include "engine/scene/World.h"
#include "engine/system/Device.h"
#include "online/LogInManager.h"
#include "online/publisher/VlHttpsObject.h"
#include "popups/UiLoading.h"
#include "saves/SaveSlot.h"
#include "saves/UserDataManager.h"
#include "support/basic/OwnProcess.h"
#include "support/game/TestGame.h"
#include "support/peer/ServicePeer.h"

namespace brimvale::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Records = std::map<std::string, std::string>;
using testing::ElementsAreArray;

// Goes out as the playerId setting, and the peer must see the same value as the uid of a backup.
constexpr const char* kPlayer = "returning-player";

/// The component list's order, in which a backup names the managers.
constexpr const char* kSaveOrder[] = {
    "TimePeriodManager", "ItemManager",    "GameDifficultModeManager", "AvatarManager",
    "ArtifactManager",   "MissionManager", "AchieveManager",           "PassManager",
    "TutorialManager",   "ProductManager", "UserProfileInfoManager",
};

std::string SettingsFor(const std::string& url) {
    return Json{{"serviceUrl", url}, {"serviceKey", ServicePeer::kKey}, {"playerId", kPlayer}}.dump();
}

/// The peer, left alone, in a process of its own. A process whose threads are running cannot safely fork a
/// game under the address sanitizer: the child may wait for ever on a lock that one of them held.
class PeerProcess {
public:
    struct Call {
        std::string function;
        std::string text;
    };

    // Forks the peer and returns once it can be reached. The pipe carries no data: the child reads
    // from it until the parent closes the write end, which is the signal to finish. Without that
    // end staying open here, the peer would stop at once.
    explicit PeerProcess(const fs::path& folder) : _folder(folder) {
        int pipe[2];
        if (::pipe(pipe) != 0) throw std::runtime_error("cannot make a pipe");
        // Output still buffered at the fork would exist in both processes and be written twice.
        std::fflush(nullptr);
        _pid = ::fork();
        // Serve never returns, so the child cannot run on into the parent's half of this
        // constructor.
        if (_pid == 0) Serve(pipe[0], pipe[1]);
        ::close(pipe[0]);
        // A value of 0 or more also means that the peer has not been stopped yet.
        _toPeer = pipe[1];
        // Sleeps at most 1000 times 10 ms, about ten seconds, for the file that announces the
        // peer.
        for (int tries = 0; tries < 1000 && !fs::exists(UrlFile()); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The peer's address, then the file of the certificates to trust, which its process has set for
        // itself.
        const std::string heard = ReadFile(UrlFile());
        // The first line is the address and the rest is the certificate path. The variables set
        // from it are inherited by games forked later, so a PeerProcess has to exist before them.
        const std::size_t end = heard.find('\n');
        _url = heard.substr(0, end);
        ::setenv("SSL_CERT_FILE", heard.substr(end + 1).c_str(), 1);
        ::setenv("no_proxy", "127.0.0.1", 1);
    }
    // Stop closes the pipe and leaves _toPeer at -1, so a test that has already stopped the peer
    // does not wait for it a second time.
    ~PeerProcess() {
        if (_toPeer >= 0) Stop();
    }

    const std::string& Url() const { return _url; }

    /// Ends the peer, and gives what it received, oldest first.
    std::vector<Call> Stop() {
        ::close(std::exchange(_toPeer, -1));
        // The child writes calls.json only after the pipe closes, so the file is complete only
        // once the child has exited.
        int status = 0;
        ::waitpid(_pid, &status, 0);
        std::vector<Call> calls;
        for (const Json& call : Json::parse(ReadFile(_folder / "calls.json")))
            calls.push_back({call.at("function"), call.at("text")});
        return calls;
    }

private:
    fs::path UrlFile() const { return _folder / "url"; }

    // The child first closes its own copy of the write end. While any copy is open, read would
    // never report the end of the pipe and the peer would wait for ever.
    [[noreturn]] void Serve(int fromParent, int toPeer) {
        ::close(toPeer);
        {
            // The inner scope destroys the peer before _exit, which runs no destructors.
            const ServicePeer peer;
            ReplaceFile(UrlFile(), peer.Url() + "\n" + std::getenv("SSL_CERT_FILE"));
            // Until the parent closes its end.
            for (char ignored = 0; ::read(fromParent, &ignored, 1) > 0;) {
            }
            Json calls = Json::array();
            for (const ServicePeer::Call& call : peer.Calls())
                calls.push_back({{"function", call.function}, {"text", call.text}});
            ReplaceFile(_folder / "calls.json", calls.dump());
        }
        // _exit does not flush the standard streams either, so that is done by hand.
        std::fflush(nullptr);
        ::_exit(0);
    }

    fs::path _folder;
    pid_t _pid = -1;
    int _toPeer = -1;
    std::string _url;
};

/// Saves of a player with something in every record, on a day that needs no reset.
void PlaceReturningPlayer(const fs::path& dataFolder) {
    fs::create_directories(dataFolder / "SaveData");
    for (const fs::directory_entry& file : fs::directory_iterator(Fixture("returning-player")))
        fs::copy_file(file.path(), dataFolder / "SaveData" / file.path().filename());
}

// Asks each slot for the text it would save now, so the result shows the managers' live state and
// not the files on disk.
Records RecordsNow() {
    Records records;
    for (const UserData::SaveSlot& slot : UserData::SaveSlots())
        records[std::string(slot.key)] = slot.SaveText();
    return records;
}

Records FixtureRecords() {
    Records records;
    for (const UserData::SaveSlot& slot : UserData::SaveSlots())
        records[std::string(slot.key)] =
            ReadFile(Fixture("returning-player") / fmt::format("{}.json", slot.key));
    return records;
}

/// The play time runs on while a test waits; everything else must stay as it was.
Records WithoutPlayTime(Records records) {
    // Parsing and dumping also normalizes the text, so both sides of a comparison must go through
    // this function.
    Json profile = Json::parse(records.at("UserProfileInfoManager"));
    profile["PlayTimeRewardData"].erase("pt");
    records["UserProfileInfoManager"] = profile.dump();
    return records;
}

bool OverlayShown() {
    return World::Current().FindFirst<UiLoading>() != nullptr;
}

/// A game signed in as kPlayer that asks the peer, without dawdling between answers.
struct ServiceGame {
    ServiceGame(const ServicePeer& peer, fs::path dataDir, bool returningPlayer = true)
        : ServiceGame(peer.Url(), std::move(dataDir), returningPlayer) {}
    ServiceGame(const std::string& url, fs::path dataDir, bool returningPlayer = true)
        : game({.dataDir = std::move(dataDir),
                .settings = SettingsFor(url),
                .returningPlayer = returningPlayer}) {
        // Shortens the pause between requests, so that the waits below end sooner.
        VlHttpsObject::Instance().setRequestTermTime(0.02f);
        game.AwaitAnswer([] { return !LogInManager::Instance()->PlatformUid().empty(); });
    }

    /// The records as the restore's callback found them.
    Records Restore() {
        // The records are taken inside the callback, before later frames can change them. The
        // overlay must be up as soon as the request starts and gone once the callback has run. The
        // wait ends only if the callback comes, so this also serves for answers that restore
        // nothing.
        std::optional<Records> restored;
        game->UserDataManager().LoadFromServerData([&] { restored = RecordsNow(); });
        EXPECT_TRUE(OverlayShown());
        game.AwaitAnswer([&] { return restored.has_value(); });
        EXPECT_FALSE(OverlayShown());
        return *restored;
    }

    TestGame game;
};

void WriteRecords(const fs::path& file, const Records& records) {
    ReplaceFile(file, Json(records).dump());
}

Records ReadRecords(const fs::path& file) {
    return Json::parse(ReadFile(file)).get<Records>();
}

TEST(ServerBackup, RestoresEveryRecordIntoAFreshFolder) {
    // The peer is forked first, while this process has no game of its own. The backup is made by a
    // game in a child process and restored by a second game here, both talking to the same peer,
    // which keeps the backup in between.
    const TempFolder folders;
    fs::create_directories(folders / "peer");
    PeerProcess peer(folders / "peer");
    const fs::path played = folders / "played";
    const fs::path backedUp = folders / "backed-up.json";
    PlaceReturningPlayer(played);

    InOwnProcess([&] {
        ServiceGame service(peer.Url(), played, /*returningPlayer=*/false);
        // The child's memory is lost to this process, so the expected records travel through a
        // file.
        WriteRecords(backedUp, RecordsNow());
        bool finished = false;
        service.game->UserDataManager().SaveToServerData(true, [&] { finished = true; });
        EXPECT_TRUE(OverlayShown());
        service.game.AwaitAnswer([&] { return finished; });
        EXPECT_FALSE(OverlayShown());
    });

    // This process forks no more, so the fresh game may run here.
    {
        ServiceGame service(peer.Url(), folders / "fresh", /*returningPlayer=*/false);
        const Records before = RecordsNow();
        const Records restored = service.Restore();
        const Records expected = ReadRecords(backedUp);
        // A record that already looked the same in the fresh game would prove nothing, so each
        // must differ before the restore and match after it.
        for (const auto& [key, record] : expected) {
            EXPECT_NE(before.at(key), record) << key << " shows nothing of the restore";
            EXPECT_EQ(restored.at(key), record) << key;
        }
    }

    // One object of records, in the component list's order, each a nested object rather than a text.
    const std::vector<PeerProcess::Call> calls = peer.Stop();
    // Stop returns the calls only after the peer has ended, so this is the complete traffic: one
    // backup, then one restore.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].function, "userDataBackup");
    EXPECT_EQ(calls[1].function, "userDataRestore");
    const Json request = Json::parse(calls[0].text);
    EXPECT_EQ(request.at("uid"), kPlayer);
    // The backup is a JSON text inside the JSON request and needs a second parse. The ordered Json
    // type keeps the keys as they were sent, which the order check below relies on.
    const Json backup = Json::parse(request.at("data").get<std::string>());
    std::vector<std::string> keys;
    for (const auto& [key, record] : backup.items()) {
        keys.push_back(key);
        EXPECT_TRUE(record.is_object()) << key;
    }
    EXPECT_THAT(keys, ElementsAreArray(kSaveOrder));
}

TEST(ServerBackup, TakesRecordsNestedOrQuotedAndAppliesNothingFromABadBackup) {
    ServicePeer peer;
    const TempFolder folders;
    ServiceGame service(peer, folders / "data");
    const Records fresh = RecordsNow();

    Json quoted, nested, broken;
    // The same fixture records in two shapes: as texts, and as objects. The broken backup holds
    // the new player's records instead, so if any of them were applied over the returning
    // player's, the records would change.
    for (const auto& [key, record] : FixtureRecords()) {
        quoted[key] = record;
        nested[key] = Json::parse(record);
        broken[key] = fresh.at(key);
    }
    // Valid JSON, but the amount is a word where a number belongs.
    broken["ItemManager"] = R"({"list":[{"k":"gold","v":"lots"}]})";
    // Restored before each round to bring gold down to 5, so that a later 1234 must come from that
    // round's own answer and not from the round before.
    const Json poorer = Json::parse(R"({"ItemManager":{"list":[{"k":"gold","v":5,"m":5}]}})");

    const auto answerWith = [&](const Json& detail, int info = 0) {
        peer.Answer("userDataRestore", Json{{"info", info}, {"detail", detail}}.dump());
    };
    // Gives -1 when the list has no gold, which no expected amount equals.
    const auto goldIn = [](const Records& records) {
        const Json items = Json::parse(records.at("ItemManager"));
        for (const Json& item : items.at("list")) {
            if (item.at("k") == "gold") return item.at("v").get<int>();
        }
        return -1;
    };

    std::optional<Records> first;
    // The third shape is the whole backup as one quoted text. Each round is compared with the one
    // before, so all three must load to the same records.
    for (const Json& detail : {quoted, nested, Json(nested.dump())}) {
        SCOPED_TRACE(detail.dump().substr(0, 40));
        answerWith(poorer);
        EXPECT_EQ(goldIn(service.Restore()), 5);

        answerWith(detail);
        Records restored = service.Restore();
        restored.erase("MissionManager"); // drawn afresh whenever the missions load
        EXPECT_EQ(goldIn(restored), 1234);
        if (first) {
            EXPECT_EQ(restored, *first);
        }
        first = restored;
    }

    // The second case carries a complete backup, so only its info of 1 marks it as an error. The
    // last is a text that parses, but to an array.
    const struct {
        const char* what;
        Json detail;
        int info = 0;
    } nothingToApply[] = {
        {"no backup", nullptr},
        {"an error", nested, 1},
        {"a record that does not parse", broken},
        {"a backup that is no object", "[1, 2]"},
    };
    for (const auto& bad : nothingToApply) {
        SCOPED_TRACE(bad.what);
        answerWith(bad.detail, bad.info);
        // Taken anew for each case, since the records need only stay as they were just before this
        // answer.
        const Records before = RecordsNow();
        EXPECT_EQ(WithoutPlayTime(service.Restore()), WithoutPlayTime(before));
    }
}

TEST(ServerBackup, SendsNothingBeforeSignInAndAlwaysCallsBack) {
    ServicePeer peer;
    peer.Answer("userDataBackup", R"({"detail":"the backup is full"})");
    const TempFolder folders;
    // Does not wait for the game to be ready, so the first two calls below are made while no
    // player is signed in.
    TestGame game(
        {.dataDir = folders / "data", .settings = SettingsFor(peer.Url()), .waitUntilReady = false});
    ASSERT_TRUE(LogInManager::Instance()->PlatformUid().empty());

    int callbacks = 0;
    game->UserDataManager().SaveToServerData(false, [&] { ++callbacks; });
    game->UserDataManager().LoadFromServerData([&] { ++callbacks; });
    // No frame has run since the calls, so both callbacks came from within them.
    EXPECT_EQ(callbacks, 2) << "both end at once";

    game.AwaitAnswer([] { return !LogInManager::Instance()->PlatformUid().empty(); });
    // The overlay may still be up from the start of the game. It has to go first, or the check
    // after the next call could not tell that a backup made with false shows none.
    game.AwaitAnswer([] { return !OverlayShown(); });
    game->UserDataManager().SaveToServerData(false, [&] { ++callbacks; });
    EXPECT_FALSE(OverlayShown());
    game.AwaitAnswer([&] { return callbacks == 3; });
    // Exactly one call also proves that the two early requests never reached the peer.
    EXPECT_EQ(peer.Calls().size(), 1u) << "an error answer still ends the backup";
    EXPECT_TRUE(peer.Calls()[0].text.find(kPlayer) != std::string::npos);
}

TEST(ClientReset, TheNextStartIsANewPlayers) {
    const TempFolder folders;
    const fs::path reset = folders / "reset";
    const fs::path empty = folders / "no-records";
    const fs::path afterReset = folders / "after-reset.json";
    PlaceReturningPlayer(reset);

    // Each start has a process of its own, so the next game knows only what the previous one left
    // in the folder.
    InOwnProcess([&] {
        TestGame game({.dataDir = reset});
        game->UserDataManager().ClientReset();
        EXPECT_TRUE(Device::Requested().quit);
        // The reset asks the device to quit. One more frame runs before the files are read, and
        // each must then hold its slot's reset text.
        game.Frame();
        for (const UserData::SaveSlot& slot : UserData::SaveSlots())
            EXPECT_EQ(ReadFile(reset / "SaveData" / fmt::format("{}.json", slot.key)), slot.ResetText());
        EXPECT_THAT(game.LogText(), testing::HasSubstr("clientReset"));
    });
    InOwnProcess([&] {
        TestGame game({.dataDir = reset, .returningPlayer = false});
        WriteRecords(afterReset, RecordsNow());
        // The account is still the synchronized one, so it is not asked where its progress lives.
        game.AwaitAnswer([] { return LogInManager::Instance()->IsLogin(); });
        game.Wait(2);
        EXPECT_FALSE(game.Find("PopupDataSelect"));
    });

    // A save folder without a single record: every manager starts as it does for a new player.
    fs::create_directories(empty / "SaveData");
    // The folder exists and is not empty, yet holds no record. The game must start with the same
    // records as after a reset.
    ReplaceFile(empty / "SaveData" / "notes.txt", "");
    InOwnProcess([&] {
        TestGame game({.dataDir = empty, .returningPlayer = false});
        EXPECT_EQ(RecordsNow(), ReadRecords(afterReset));
    });
}

} // namespace
} // namespace brimvale::test
