#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <sstream>

#include "engine/base/Failure.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Screen.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Touchable.h"
#include "support/game/TestGame.h"

// A monkey taps, drags and presses back at random, seeded, for a stretch of game time. Nothing it does may
// let a failure escape, and from wherever it has got to, a player can always find the way back to the lobby.
// BRIMVALE_MONKEY_SECONDS sets the stretch, and BRIMVALE_MONKEY_SEEDS (comma-separated) the seeds.
namespace brimvale::test {
namespace {

constexpr double kHomeEvery = 120; // seconds of game time between the checks that the lobby can be reached
constexpr double kLongestWayHome = 900;

double Seconds() {
    const char* seconds = std::getenv("BRIMVALE_MONKEY_SECONDS");
    return seconds ? std::atof(seconds) : 600;
}

std::vector<std::uint64_t> Seeds() {
    std::vector<std::uint64_t> seeds;
    std::istringstream list(std::getenv("BRIMVALE_MONKEY_SEEDS") ? std::getenv("BRIMVALE_MONKEY_SEEDS")
                                                                 : "1,2,3");
    for (std::string seed; std::getline(list, seed, ',');) seeds.push_back(std::stoull(seed));
    return seeds;
}

struct Shown {
    std::string name;
    Vec2 center; // pixels from the top left
    std::size_t depth;
};

/// What the driver's tree lists, each with the middle of its rectangle: lines of "NAME [X,Y WxH] ...".
std::vector<Shown> ShownObjects(const Driver& driver) {
    std::vector<Shown> shown;
    std::istringstream tree(driver.Tree());
    for (std::string line; std::getline(tree, line);) {
        std::istringstream fields(line);
        std::string name;
        float x = 0, y = 0, width = 0, height = 0;
        char open = 0, comma = 0, by = 0;
        if (!(fields >> name >> open >> x >> comma >> y >> width >> by >> height) || width <= 0 ||
            height <= 0)
            continue;
        shown.push_back({name, {x + width / 2, y + height / 2}, line.find_first_not_of(' ') / 2});
    }
    return shown;
}

/// A name that a player would read as a way out.
bool SaysLeave(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* word : {"close", "exit", "home", "lobby", "finished", "cancel", "ok", "no"}) {
        if (name.find(word) != std::string::npos) return true;
    }
    return false;
}

class Monkey {
public:
    Monkey(TestGame& game, std::uint64_t seed) : _game(game), _random(seed) {}

    /// False, with the reason in `failure`, once something went wrong.
    bool Play(double seconds) {
        double nextHome = kHomeEvery;
        while (_played < seconds) {
            Act();
            if (HasEscapedFailure()) return false;
            if (_played >= nextHome) {
                if (!GoHome()) return false;
                nextHome = _played + kHomeEvery;
            }
        }
        return GoHome() && !HasEscapedFailure();
    }

    std::string failure;
    int actions = 0;
    int homeChecks = 0;
    std::set<std::string> screens;

private:
    void Wait(double seconds) {
        _game.Wait(seconds);
        _played += seconds;
    }

    double Uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(_random);
    }

    Vec2 AnyPoint() {
        const Vec2 size = Screen::Size();
        return {static_cast<float>(Uniform(0, size.x)), static_cast<float>(Uniform(0, size.y))};
    }

    void Act() {
        ++actions;
        const double roll = Uniform(0, 1);
        const std::vector<Shown> shown = ShownObjects(_game);
        for (const Shown& object : shown) {
            if (object.depth <= 1) screens.insert(object.name); // scenes and the popups on them
        }
        if (roll < 0.55 && !shown.empty()) {
            TapAt(shown[std::uniform_int_distribution<std::size_t>(0, shown.size() - 1)(_random)].center);
        } else if (roll < 0.65) {
            TapAt(AnyPoint());
        } else if (roll < 0.82) {
            _game.Press(AnyPoint());
            for (int move = std::uniform_int_distribution<int>(1, 12)(_random); move > 0; --move) {
                _game.Move(AnyPoint());
                Wait(Uniform(0.02, 0.6));
            }
            _game.Release();
        } else if (roll < 0.92) {
            _game.Back();
        }
        Wait(Uniform(0.05, 1.5));
    }

    void TapAt(Vec2 at) {
        _game.Press(at);
        _game.Release();
    }

    /// The lobby's start button shows and takes a press.
    bool AtLobby() const {
        const SceneObject* start = _game.Find("btnStart");
        if (!start) return false;
        for (const Shown& shown : ShownObjects(_game)) {
            if (shown.name != "btnStart") continue;
            const Touchable* hit =
                PointerRouter::HitTest({shown.center.x, Screen::Size().y - shown.center.y});
            return hit && hit->Object().IsWithin(*start);
        }
        return false;
    }

    /// What a player would try to get back: a button that closes or leaves, the back key, or in a run,
    /// waiting for its end.
    bool GoHome() {
        ++homeChecks;
        const double started = _played;
        for (int attempt = 0; _played - started < kLongestWayHome; ++attempt) {
            if (AtLobby()) return true;
            const std::vector<Shown> shown = ShownObjects(_game);
            std::vector<Vec2> ways;
            bool inRun = false;
            for (const Shown& object : shown) {
                if (SaysLeave(object.name)) ways.push_back(object.center);
                inRun |= object.name == "btnPause";
            }
            if (!ways.empty() && attempt % 3 != 2) {
                TapAt(ways[static_cast<std::size_t>(attempt) % ways.size()]);
            } else if (inRun && attempt % 3 != 2) {
                Wait(5); // the enemies end a run that nobody steers
            } else {
                _game.Back();
            }
            Wait(1);
        }
        failure = "no way back to the lobby after " + std::to_string(_played) + " s; the screen shows:\n" +
                  _game.Tree();
        return false;
    }

    bool HasEscapedFailure() {
        const std::string log = _game.LogText();
        const std::size_t at = log.find(kEscapedFailure);
        if (at == std::string::npos) return false;
        failure = "after " + std::to_string(_played) + " s: " + log.substr(at, log.find('\n', at) - at);
        return true;
    }

    TestGame& _game;
    std::mt19937_64 _random;
    double _played = 0;
};

class MonkeyPlay : public testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeyPlay, LeavesNoFailureAndNoScreenWithoutAWayOut) {
    TestGame game({.seed = GetParam()});
    Monkey monkey(game, GetParam());
    const double seconds = Seconds();
    EXPECT_TRUE(monkey.Play(seconds)) << monkey.failure;
    std::cout << "seed " << GetParam() << ": " << seconds << " s of game time, " << monkey.actions
              << " actions, the way back to the lobby found " << monkey.homeChecks << " times, on:";
    for (const std::string& screen : monkey.screens) std::cout << ' ' << screen;
    std::cout << '\n';
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyPlay, testing::ValuesIn(Seeds()));

} // namespace
} // namespace brimvale::test
