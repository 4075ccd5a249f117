#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/ColumnEnums.h"

namespace brimvale::test {

/// How one run went, from the lobby's start button to the death.
struct RunOutcome {
    EDifficulty mode = EDifficulty::easy;
    std::uint64_t seed = 0;
    /// Played by the bot, or by a player who never touches the screen.
    bool moved = true;
    /// The skin's place in the skin table.
    int skin = 0;

    /// Seconds on the stage clock.
    float survived = 0;
    float missionTime = 0;
    /// Gold and gems paid out at level 1, which a run shorter than the mission time does not earn.
    std::int64_t gold = 0;
    std::int64_t gems = 0;

    bool died = false;
    /// The player was standing spent, waiting for its stamina to fill, when it died.
    bool outOfBreath = false;
    /// Every wave of the mode had finished by the death.
    bool wavesRanOut = false;
    /// The enemy that killed appeared within reach of the player with no warning marker before it.
    bool ambushed = false;
    /// The killing pattern, as the game logs it.
    std::string cause;

    bool ReachedMission() const { return survived >= missionTime; }

    std::string ToLine() const;
    static RunOutcome FromLine(const std::string& line);
};

/// A skin's place that stands for the last skin of the table.
inline constexpr int kLastSkin = -1;

/// Plays level 1 of the mode with that skin and no artifacts, on a fresh game of that seed; runs end at the
/// death, or after ten minutes on the stage clock.
RunOutcome PlayRun(EDifficulty mode, std::uint64_t seed, bool moved, int skin = 0);

/// The same for many runs at once, each in a process of its own, in the order given.
struct RunPlan {
    EDifficulty mode;
    std::uint64_t seed;
    bool moved;
    int skin = 0;
};
std::vector<RunOutcome> PlayRuns(const std::vector<RunPlan>& plans);

/// Stage seconds at which the field is counted, as the average over the seconds before.
inline constexpr float kFieldSamples[] = {30, 60, 120, 180, 240, 300, 360};
inline constexpr float kFieldWindow = 10;

/// The enemies on the field at each sample time, for a player that nothing can kill: the pressure that the
/// waves build, which must keep rising and never run dry. One list for each mode, each in its own process.
std::vector<std::vector<int>> FieldsOverTime(const std::vector<EDifficulty>& modes, std::uint64_t seed);

} // namespace brimvale::test
