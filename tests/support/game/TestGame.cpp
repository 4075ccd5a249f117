#include "support/game/TestGame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/base/Failure.h"
#include "engine/base/Files.h"
#include "engine/drive/Script.h"
#include "engine/system/Preferences.h"

namespace brimvale::test {
namespace detail {

RunningGame::RunningGame(const GameSetup& setup)
    : _dataFolder(setup.dataDir.empty() ? _scratch / "data" : setup.dataDir) {
    Options options;
    options.dataDir = _dataFolder;
    options.resources = setup.resources.empty() ? BuildFolder() / "resources" : setup.resources;
    options.scene = setup.scene;
    options.seed = setup.seed;
    options.date = Calendar::Parse(setup.date).value();
    if (!setup.settings.empty()) {
        options.settings = _scratch / "settings.json";
        ReplaceFile(*options.settings, setup.settings);
    }

    _game.emplace(options);
    if (Preferences::GetString("lang").empty()) Preferences::SetString("lang", "En");
}

// Reads the log file rather than listening, which leaves the one listener to a test's LogCapture.
RunningGame::~RunningGame() {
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
    if (!setup.waitUntilReady || !GameManager::HasInstance()) return;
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

} // namespace brimvale::test
