#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "BalanceRun.h"

namespace brimvale::test {

/// The figures of one mode over its runs.
struct ModeFigures {
    EDifficulty mode = EDifficulty::easy;
    bool moved = true;
    int skin = 0;
    int runs = 0;
    int reachedMission = 0;
    /// Runs that lasted each level's mission time, levels 1 to 4.
    std::vector<int> reachedLevel;
    int died = 0;
    int outOfBreath = 0;
    int wavesRanOut = 0;
    int ambushed = 0;
    float shortest = 0;
    float median = 0;
    float longest = 0;
    double goldPerRun = 0;
    double gemsPerRun = 0;
    /// Gold and gems paid a minute of play, lobby included.
    double goldPerMinute = 0;
    double gemsPerMinute = 0;
    /// Deaths by pattern, as "straight 3, line 1".
    std::string causes;
};

ModeFigures Summarize(const std::vector<RunOutcome>& outcomes, EDifficulty mode, bool moved, int skin = 0);

/// What a new player earns by playing easy level 1 in the seeds' order.
struct Pace {
    /// Runs until the gold for a first artifact draw, and for the cheapest skin that gold buys.
    int runsToArtifact = 0;
    int runsToSkin = 0;
    /// Minutes until the second mode opens; 0 if it did not within the runs.
    double minutesToSecondMode = 0;
};

Pace PaceOf(const std::vector<RunOutcome>& easyRuns);

/// Seconds a run costs beyond its survival: the start, the result screen and the lobby.
inline constexpr double kSecondsAroundARun = 12;

/// The modes in the order that the tables list them.
inline constexpr EDifficulty kModes[] = {EDifficulty::easy, EDifficulty::normal, EDifficulty::gem,
                                         EDifficulty::very_hard};

/// The field of each mode of kModes over kFieldSamples.
using Fields = std::vector<std::vector<int>>;

/// The bounds that the game's balance keeps, as messages for each one broken; empty when all hold.
std::vector<std::string> BrokenBounds(const std::vector<RunOutcome>& outcomes, int seedsPerMode,
                                      const Fields& fields);

/// The whole measurement as a Markdown document section.
std::string TableOf(const std::vector<RunOutcome>& outcomes, int seedsPerMode, const Fields& fields);

} // namespace brimvale::test
