#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>

#include "progression/difficulty/GameDifficultModeManager.h"
#include "progression/items/ItemManager.h"
#include "saves/SaveFolder.h"
#include "saves/SaveSlot.h"
#include "support/basic/LogCapture.h"
#include "support/basic/OwnProcess.h"
#include "support/game/TestGame.h"

// A data folder on a small file system of its own that fills up or turns read-only under the game: it plays
// a whole run on, each save fails without a trace, and the files of the last good save stay as they were.
namespace brimvale::test {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kSavedGold = 123;
constexpr const char* kRun =
    "tap btnStart\nuntil btnPause\nuntil uiResult\ntap OnClickFinished\nuntil btnStart";

void Check(int result, const std::string& what) {
    if (result != 0) throw std::runtime_error(what + ": " + std::strerror(errno));
}

/// Keeps the mounts of this process and its children from reaching any other process, by making private the
/// mount that holds the folder: the nearest mount point at or above it. Most often that is "/", but in a
/// chroot "/" is no mount point, and the mount that holds it lies out of reach.
void KeepMountsPrivate(const fs::path& folder) {
    for (fs::path at = fs::canonical(folder);; at = at.parent_path()) {
        if (::mount(nullptr, at.c_str(), nullptr, MS_REC | MS_PRIVATE, nullptr) == 0) return;
        const int error = errno;
        // Any failure but "not a mount point" would be the same for every folder above.
        if (error != EINVAL)
            throw std::runtime_error("cannot keep mounts private at " + at.string() + ": " +
                                     std::strerror(error));
        if (at == at.root_path())
            throw std::runtime_error(
                "no mount point lies at or above " + folder.string() +
                ", not even \"/\", as in a chroot: the mount that holds it cannot be "
                "made private, and a file system mounted there could reach other processes");
    }
}

/// Mounts, for this process and its children only, a file system of a megabyte at the folder.
void MountSmallDisk(const fs::path& folder) {
    fs::create_directories(folder);
    Check(::unshare(CLONE_NEWNS), "cannot have mounts of its own");
    KeepMountsPrivate(folder);
    Check(::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m"), "cannot mount " + folder.string());
}

/// Writes until no byte more fits.
void FillUp(const fs::path& folder) {
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) filler.flush();
}

void MakeReadOnly(const fs::path& folder) {
    Check(::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), "cannot remount");
}

/// Why the small disk cannot be mounted here, found by mounting one as the test does; empty if it can be.
/// Containers often allow no mounts, even to root.
std::string WhyNoSmallDisk() {
    const TempFolder probe;
    int pipe[2];
    if (::pipe(pipe) != 0) return "cannot make a pipe";
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        try {
            MountSmallDisk(probe / "data");
            ::_exit(0);
        } catch (const std::exception& failure) {
            const std::string why = failure.what();
            const bool told = ::write(pipe[1], why.data(), why.size()) == static_cast<ssize_t>(why.size());
            ::_exit(told ? 1 : 2);
        }
    }
    ::close(pipe[1]);
    std::string why;
    char buffer[256];
    for (ssize_t count; (count = ::read(pipe[0], buffer, sizeof buffer)) > 0;) why.append(buffer, count);
    ::close(pipe[0]);
    int status = 1;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return "cannot start a process";
    if (status == 0) return "";
    return why.empty() ? "the probe failed, status " + std::to_string(status) : why;
}

std::map<std::string, std::string> SavedTexts(const SaveFolder& saves) {
    std::map<std::string, std::string> texts;
    for (const UserData::SaveSlot& slot : UserData::SaveSlots())
        texts[std::string(slot.key)] = saves.Text(slot.key);
    return texts;
}

TEST(FullDisk, PlaysOnAndKeepsTheLastSave) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system takes root";
    if (const std::string why = WhyNoSmallDisk(); !why.empty()) GTEST_SKIP() << why;
    const struct {
        const char* name;
        void (*spoil)(const fs::path& data);
        bool whilePlaying; // a file system with files open for writing cannot turn read-only
    } cases[] = {{"full", FillUp, true}, {"read-only", MakeReadOnly, false}};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path data = folder / "data";
        const SaveFolder saves(data);
        InOwnProcess([&] {
            MountSmallDisk(data);
            InOwnProcess([&] {
                TestGame game({.dataDir = data});
                game->ItemManager().GetItem("gold")->SetValue(kSavedGold);
                game.Wait(21); // the autosave
            });
            const auto before = SavedTexts(saves);

            if (!c.whilePlaying) c.spoil(data);
            InOwnProcess([&] {
                const LogCapture log;
                TestGame game({.dataDir = data, .beforeFirstFrame = [&] {
                                   if (c.whilePlaying) c.spoil(data);
                               }});
                EXPECT_EQ(game->ItemManager().GetItem("gold")->Value(), kSavedGold);
                game->ItemManager().GetItem("gold")->AddValue(1000);
                game.Play(kRun);
                EXPECT_GT(game->GameDifficultModeManager().MaxScore(), 0) << "no run was played";
                game.Wait(21);
                EXPECT_GE(log.Count("Local save failed"), 11);
            });
            EXPECT_EQ(SavedTexts(saves), before);
            for (const auto& entry : fs::directory_iterator(saves.Path())) {
                EXPECT_NE(entry.path().extension(), kUnfinishedFileSuffix) << "left behind";
            }

            // Once there is room again, the game starts from the last good save.
            if (!c.whilePlaying)
                Check(::mount(nullptr, data.c_str(), nullptr, MS_REMOUNT, nullptr), "cannot remount");
            fs::remove(data / "filler");
            InOwnProcess([&] {
                TestGame game({.dataDir = data});
                EXPECT_EQ(game->ItemManager().GetItem("gold")->Value(), kSavedGold);
            });
        });
    }
}

} // namespace
} // namespace brimvale::test
