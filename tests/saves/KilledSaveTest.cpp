#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "progression/items/ItemManager.h"
#include "saves/SaveFolder.h"
#include "saves/SaveSlot.h"
#include "saves/UserDataManager.h"
#include "support/basic/Folders.h"
#include "support/basic/OwnProcess.h"
#include "support/game/TestGame.h"

// The game is killed at random moments while it saves in a loop. Whatever moment it dies at, every save file
// that it leaves is whole: one of the texts that it set out to write, never a mix or a stub.
namespace brimvale::test {
namespace {

namespace fs = std::filesystem;

/// BRIMVALE_KILLS sets how often; the long form kills it two hundred times.
int Kills() {
    const char* kills = std::getenv("BRIMVALE_KILLS");
    return kills ? std::atoi(kills) : 25;
}

/// Appends whole lines, so that a kill can cut only the last one short.
void Append(int file, const std::string& line) {
    for (std::size_t done = 0; done < line.size();) {
        const ssize_t count = ::write(file, line.data() + done, line.size() - done);
        if (count <= 0) std::_Exit(3);
        done += static_cast<std::size_t>(count);
    }
}

/// Becomes the game, which says when it is ready and then saves until it is killed, its gold one higher at
/// each save. Every text is noted before the save that writes it.
[[noreturn]] void SaveForever(const fs::path& data, const fs::path& versions, int ready) {
    try {
        TestGame game({.dataDir = data});
        const int notes = ::open(versions.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (notes < 0) std::_Exit(4);
        Append(ready, "r");
        for (;;) {
            game->ItemManager().GetItem("gold")->AddValue(1);
            std::string texts;
            for (const UserData::SaveSlot& slot : UserData::SaveSlots()) {
                texts.append(slot.key).append("\t").append(slot.SaveText()).append("\n");
            }
            Append(notes, texts);
            game->UserDataManager().RequestLocalSave(game->SystemComponents());
            game.Frame();
        }
    } catch (...) {
    }
    std::_Exit(5);
}

/// Every text noted so far, by key.
std::map<std::string, std::set<std::string>> NotedTexts(const fs::path& versions) {
    std::map<std::string, std::set<std::string>> texts;
    std::ifstream notes(versions);
    for (std::string line; std::getline(notes, line);) {
        if (notes.eof()) break; // cut short by the kill
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos) texts[line.substr(0, tab)].insert(line.substr(tab + 1));
    }
    return texts;
}

TEST(KilledSave, EveryFileIsWholeOldOrNew) {
    TempFolder folder;
    const SaveFolder saves(folder / "data");
    const fs::path versions = folder / "versions.txt";
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delay(0, 150); // milliseconds after the first save begins

    int caughtWriting = 0;
    bool wasWhole = false;   // all eleven files have been written
    std::error_code ignored; // before the first save there is no folder

    const int kills = Kills();
    for (int kill = 0; kill < kills; ++kill) {
        const auto roundStart = fs::file_time_type::clock::now();
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            // The kill leaves the game's own folders behind, here where this test deletes them.
            PlaceTempFoldersIn(folder.Path());
            SaveForever(folder / "data", versions, ready[1]);
        }
        ::close(ready[1]);
        char signal = 0;
        const bool started = ::read(ready[0], &signal, 1) == 1;
        ::close(ready[0]);
        const int wait = delay(random);
        if (started) std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(started) << "the game did not start after kill " << kill;
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended by itself, status " << status;

        SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(wait) + " ms");
        const auto noted = NotedTexts(versions);
        bool isWhole = true;
        for (const UserData::SaveSlot& slot : UserData::SaveSlots()) {
            const std::string key(slot.key);
            if (!fs::exists(saves.File(key))) {
                // Only kills before the first save has finished may leave a file unwritten.
                EXPECT_FALSE(wasWhole) << key << " is gone";
                isWhole = false;
                continue;
            }
            EXPECT_TRUE(noted.contains(key) && noted.at(key).contains(saves.Text(key)))
                << key << " holds a text that was never written: " << saves.Text(key);
        }
        wasWhole |= isWhole;
        for (const auto& entry :
             fs::directory_iterator(saves.Path(), std::filesystem::directory_options::none, ignored)) {
            // A file left aside by an earlier kill is counted only then.
            caughtWriting +=
                entry.path().extension() == kUnfinishedFileSuffix && entry.last_write_time() >= roundStart;
        }
        ASSERT_FALSE(fs::exists(saves.Path() / "Damaged")) << "a restart found a file it could not read";
    }
    std::cout << kills << " kills, " << caughtWriting << " of them in the middle of writing a file\n";
    // Without any write cut short, this would prove nothing about the writes.
    if (kills >= 20) {
        EXPECT_GT(caughtWriting, 0);
    }

    ASSERT_TRUE(wasWhole) << "no save ever finished";
    // The last start takes up what the last kill left: the gold of the newest whole file.
    std::int64_t gold = 0;
    const OrderedJson items = saves.Json("ItemManager");
    for (const auto& item : items["list"]) {
        if (item["k"] == "gold") gold = item["v"].get<std::int64_t>();
    }
    InOwnProcess([&] {
        TestGame game({.dataDir = folder / "data"});
        EXPECT_EQ(game->ItemManager().GetItem("gold")->Value(), gold);
        EXPECT_EQ(game.LogText().find("Cannot load"), std::string::npos);
    });
}

} // namespace
} // namespace brimvale::test
