/*
 * Starts a real game on a data folder, brings it to the state the setup asks for and drives it.
 * RunningGame prepares the options and preferences and creates the game; the Driver base is then
 * built on its engine, and TestGame adds the returning player's state and waits for loading to
 * end. On the way out the game goes first and its log is searched afterwards.
 */
#include "support/game/TestGame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "engine/base/Failure.h"
#include "engine/base/Files.h"
#include "engine/drive/Script.h"
#include "engine/system/Preferences.h"
#include "progression/profile/UserProfileInfoManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "tables/Tables.h"

namespace brimvale::test {
namespace {

// Marks every row of the tutorial table as seen, so that none is left to start. The list is
// created first, since push_back needs one even where the record began without it.
void BecomeReturningPlayer(GameManager& game) {
    TutorialData seen;
    seen.data.emplace();
    for (const RowTutorial& row : Tables::Tutorial()) seen.data->push_back({{}, row.Key});
    game.TutorialManager().LoadUserData(&seen);
    game.UserProfileInfoManager().SetSynchronization(true);
}

} // namespace

namespace detail {

RunningGame::RunningGame(const GameSetup& setup)
    : _dataFolder(setup.dataDir.empty() ? _scratch / "data" : setup.dataDir) {
    Options options;
    options.dataDir = _dataFolder;
    options.resources = setup.resources.empty() ? BuildFolder() / "resources" : setup.resources;
    options.scene = setup.scene;
    options.seed = setup.seed;
    options.size = setup.size;
    options.date = Calendar::Parse(setup.date).value();
    if (!setup.settings.empty()) {
        options.settings = _scratch / "settings.json";
        ReplaceFile(*options.settings, setup.settings);
    }

    _game.emplace(options);
    if (setup.beforeFirstFrame) setup.beforeFirstFrame();
    if (Preferences::GetString("lang").empty()) Preferences::SetString("lang", "En");
    // No tutorial may start in the first frame, before BecomeReturningPlayer has cleared them.
    if (setup.returningPlayer) Preferences::SetInt("syn", 0);
}

// Reads the log file rather than listening, which leaves the one listener to a test's LogCapture.
RunningGame::~RunningGame() {
    // The game must be gone before the log is read, so that failures during shutdown are found
    // too.
    _game.reset();
    std::ifstream log(_dataFolder / "log.txt");
    for (std::string line; std::getline(log, line);) {
        if (line.find(kEscapedFailure) == std::string::npos) continue;
        ADD_FAILURE() << line;
        break;
    }
}

std::string RunningGame::LogText() const {
    return ReadFile(_dataFolder / "log.txt");
}

} // namespace detail

TestGame::TestGame(const GameSetup& setup) : RunningGame(setup), Driver(GameEngine()) {
    if (!GameManager::HasInstance()) return;
    if (setup.returningPlayer) BecomeReturningPlayer(GameManager::Instance());
    if (!setup.waitUntilReady) return;
    // Both bases are complete when this throws, so ~RunningGame still runs and reports an escaped
    // failure, which may be why loading did not finish.
    if (!RunUntil([] { return GameManager::Instance().IsInitialized(); }, 10)) {
        throw StepFailure("the game did not finish loading");
    }
}

std::string TestGame::Play(std::string_view script) {
    std::istringstream steps{std::string(script)};
    std::ostringstream output;
    RunScript(*this, steps, output);
    return output.str();
}

void TestGame::AwaitAnswer(const std::function<bool()>& condition) {
    const bool held = RunUntil(
        [&] {
            // Sleeping inside the condition gives a peer 2 ms of real time at each check.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return condition();
        },
        60);
    if (!held) throw StepFailure("no answer came");
}

} // namespace brimvale::test
