#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/Game.h"
#include "core/GameManager.h"
#include "engine/drive/Driver.h"
#include "support/basic/Folders.h"

namespace brimvale::test {

struct GameSetup {
    /// Empty means a fresh folder. To restart, give two games the same one, each inside InOwnProcess.
    std::filesystem::path dataDir;
    std::string date = "2030-01-15T12:00:00Z";

    /// A JSON object to lay over the build's settings.
    std::string settings;

    /// Empty means the build's own.
    std::filesystem::path resources;
    std::string scene = "Lobby";
    std::uint64_t seed = 1;

    /// The screen in pixels; empty means the driver's own.
    std::optional<Vec2> size;

    /// A returning player has chosen between device and cloud and has seen the tutorials. Otherwise the data
    /// folder decides, and a fresh one gets "PopupDataSelect" a few frames after the start.
    bool returningPlayer = true;

    /// Otherwise only the first frame has run, and the loading overlay is still up.
    bool waitUntilReady = true;

    /// Runs once the game exists, before its first frame: the moment to provide other services.
    std::function<void()> beforeFirstFrame;
};

namespace detail {

/// A base of its own, so that the game exists before its driver does.
class RunningGame {
public:
    const std::filesystem::path& DataFolder() const { return _dataFolder; }

    /// All that this start has logged so far.
    std::string LogText() const;

protected:
    explicit RunningGame(const GameSetup& setup);
    ~RunningGame();

    Engine& GameEngine() { return _game->Engine(); }

private:
    TempFolder _scratch;
    std::filesystem::path _dataFolder;
    std::optional<Game> _game;
};

} // namespace detail

/// The real game under the driver, in English unless its data folder says otherwise. It fails the test if a
/// failure escapes any callback or routine, shutdown included. One per process.
class TestGame : public detail::RunningGame, public Driver {
public:
    explicit TestGame(const GameSetup& setup = {});

    /// Takes the steps of a driver script, one a line, and gives what they printed.
    std::string Play(std::string_view script);

    /// Runs frames until the condition holds, for at most 60 s, leaving a network peer its real time between
    /// them. Throws StepFailure if no answer came.
    void AwaitAnswer(const std::function<bool()>& condition);

    /// `game->ItemManager()`
    GameManager* operator->() const { return &GameManager::Instance(); }
};

} // namespace brimvale::test
