/*
 * Plays runs of the game from the lobby and measures how each one went, or how many enemies stood
 * on the field over time. PlayRun and FieldOverTime each build a fresh game and step it frame by
 * frame. The versions for many runs hand these to InOwnProcesses, which forks a child for each
 * run, because the game's world, managers and unit list are reached through globals that two runs
 * in one process would share. A child passes its result back as one line of text in a file, and
 * the parent parses the lines in the order asked for.
 */
#include "BalanceRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>

#include "Witness.h"
#include "engine/base/Enum.h"
#include "engine/base/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "gameplay/run/MainController.h"
#include "gameplay/run/StageController.h"
#include "gameplay/spawning/SpawnManager.h"
#include "gameplay/spawning/Wave.h"
#include "gameplay/stats/Status.h"
#include "gameplay/stats/StatusSystem.h"
#include "gameplay/units/Player.h"
#include "gameplay/units/UnitManager.h"
#include "progression/difficulty/GameDifficultModeManager.h"
#include "progression/items/ItemManager.h"
#include "progression/skins/AvatarManager.h"
#include "support/basic/Folders.h"
#include "support/bot/Bot.h"
#include "support/game/TestGame.h"
#include "tables/TableConfig.h"
#include "tables/Tables.h"
#include "tables/rows/RunRows.h"

namespace brimvale::test {
namespace {

constexpr double kLongestRun = 600;
// Null when the first unit of the first team is not a Player. The callers use the result at once,
// so call this only after StartRun.
Player* ThePlayer() {
    return dynamic_cast<Player*>(UnitManager::FirstOf(ETeam::First));
}

/// The killing pattern, by the monster type that the wave table gives it.
std::string CauseOfDeath(const std::string& log) {
    // The log covers the whole run, so the search goes backwards for the latest hit. A line attack
    // logged after the last body contact wins; otherwise the name directly before
    // ":OnColliderEnter" decides.
    const std::size_t body = log.rfind(":OnColliderEnter");
    const std::size_t line = log.rfind("BulletLineAttack");
    if (line != std::string::npos && (body == std::string::npos || line > body)) return "line";
    if (body == std::string::npos) return "?";
    for (const auto& [pattern, type] : {std::pair{"BulletStraight", "straight"},
                                        {"BulletTrakingStraight", "irregular"},
                                        {"BulletPulseChasePattern", "pulseChase"},
                                        {"BulletFallingTracer", "drop"}}) {
        // The size check keeps the unsigned subtraction from wrapping. The name must end exactly
        // where the contact mark begins, so "BulletTrakingStraight" is not taken for
        // "BulletStraight" and the order of the pairs does not matter.
        const std::string_view name = pattern;
        if (body >= name.size() && log.compare(body - name.size(), name.size(), name) == 0) return type;
    }
    return "?";
}

// Waves of other modes count as passed, so a mode without waves gives true.
bool WavesRanOut(EDifficulty mode) {
    return std::ranges::all_of(GameManager::Instance().SpawnManager().List(), [mode](const Wave& wave) {
        return wave.Row().Mode != mode || wave.IsFinished();
    });
}

/// Starts level 1 of the mode from the lobby, with enough to have every mode open and paid for; payouts are
/// read from the run itself.
void StartRun(TestGame& game, EDifficulty mode) {
    game->ItemManager().GetItem("gold")->AddValue(100000);
    game->ItemManager().GetItem("dailyGemTicket")->AddValue(1);
    game->GameDifficultModeManager().SetDifficulty(mode, ESubDifficulty::level_1);
    game.Play("tap btnStart\nuntil btnPause");
}

// Unset gives 6. atoi turns text that is no number into 0, which is raised to 1, since with no job
// allowed the fork loop would wait for ever.
int Jobs() {
    const char* text = std::getenv("BRIMVALE_BALANCE_JOBS");
    const int jobs = text ? std::atoi(text) : 6;
    return std::max(jobs, 1);
}

} // namespace

// FromLine reads the fields by position, so both must change together. Spaces separate them, so
// the cause must be one word and not empty: an empty one would let the skin be read as the cause.
std::string RunOutcome::ToLine() const {
    std::ostringstream line;
    line << EnumName(mode) << ' ' << seed << ' ' << moved << ' ' << survived << ' ' << missionTime << ' '
         << gold << ' ' << gems << ' ' << died << ' ' << outOfBreath << ' ' << wavesRanOut << ' ' << ambushed
         << ' ' << cause << ' ' << skin;
    return line.str();
}

RunOutcome RunOutcome::FromLine(const std::string& text) {
    RunOutcome outcome;
    std::istringstream line(text);
    std::string mode;
    line >> mode >> outcome.seed >> outcome.moved >> outcome.survived >> outcome.missionTime >>
        outcome.gold >> outcome.gems >> outcome.died >> outcome.outOfBreath >> outcome.wavesRanOut >>
        outcome.ambushed >> outcome.cause >> outcome.skin;
    outcome.mode = ParseEnum<EDifficulty>(mode).value_or(EDifficulty::easy);
    return outcome;
}

RunOutcome PlayRun(EDifficulty mode, std::uint64_t seed, bool moved, int skin) {
    TestGame game({.seed = seed});
    // The outcome keeps the real index rather than kLastSkin, because the summaries match runs by
    // index. With 8 skins in the table, the last is 7.
    if (skin == kLastSkin) skin = static_cast<int>(Tables::Avatar().List().size()) - 1;
    game->AvatarManager().SetCurrentSkin(skin);
    StartRun(game, mode);

    const RowAvatar& row = Tables::Avatar().List().at(static_cast<std::size_t>(skin));
    Bot bot(game, {.speed = row.Speed * 0.3f,
                   .magnetRange = row.MagneticRange,
                   .arenaRadius = TableConfig::GetFloat(EConfig::MapSize)});
    Witness witness;
    MainController& run = game->MainController();
    RunOutcome outcome{
        .mode = mode, .seed = seed, .moved = moved, .skin = skin, .missionTime = run.GetMissionTime()};
    // The limit counts frames played, not the stage clock. The witness looks before each frame, so
    // it has seen the field as it stood before the frame that kills.
    for (double played = 0; played < kLongestRun; played += 1.0 / Driver::kFramesPerSecond) {
        witness.Watch();
        if (moved) {
            bot.Frame();
        } else {
            game.Frame();
        }
        const EUnitState state = ThePlayer()->State();
        if (state == EUnitState::Dead) {
            outcome.died = true;
            break;
        }
        // Overwritten on every frame the player survives and skipped on the frame of death, so
        // after a death it tells the state one frame earlier.
        outcome.outOfBreath = state == EUnitState::ControllPause;
    }
    outcome.survived =
        outcome.died ? run.PlayerTime() : World::Current().FindFirst<StageController>()->StageStartTime();
    outcome.wavesRanOut = WavesRanOut(mode);
    outcome.ambushed = outcome.died && witness.Ambushed();
    outcome.cause = outcome.died ? CauseOfDeath(game.LogText()) : "-";
    // What the result screen would pay at level 1, taken before the scores are cleared.
    outcome.gold = run.GetRewardValue();
    outcome.gems = run.GetSubScore();
    return outcome;
}

std::vector<int> FieldOverTime(EDifficulty mode, std::uint64_t seed) {
    TestGame game({.seed = seed});
    StartRun(game, mode);
    // Shield charges keep the player alive; with no magnet it picks up no shield item, which would end them.
    ThePlayer()->Stat().AddStatus(
        std::make_shared<Status>(EStat::MagneticRange, EStatOperatorType::Percentage, -1));
    const auto& stage = *World::Current().FindFirst<StageController>();
    std::vector<int> counts;
    for (const float sample : kFieldSamples) {
        double sum = 0;
        int frames = 0;
        // The stage clock runs on from one sample to the next, so the sample times must rise. For
        // the sample at 60 with a window of 10, frames up to 50 s are played but not counted, and
        // the rest are averaged.
        while (stage.StageStartTime() < sample) {
            ThePlayer()->SetShield(1e6f);
            game.Frame();
            if (ThePlayer()->State() == EUnitState::Dead) throw StepFailure("a shielded player died");
            if (stage.StageStartTime() < sample - kFieldWindow) continue;
            sum +=
                static_cast<double>(std::ranges::count(UnitManager::UnitList(), ETeam::Second, &Unit::Team));
            ++frames;
        }
        counts.push_back(static_cast<int>(std::lround(sum / std::max(frames, 1))));
    }
    return counts;
}

// Returns one line for each index, whatever order the children finish in. A run that left nothing
// gives an empty line and a recorded test failure.
std::vector<std::string> InOwnProcesses(std::size_t count,
                                        const std::function<std::string(std::size_t)>& body) {
    TempFolder folder;
    const auto fileOf = [&](std::size_t i) { return folder / std::to_string(i); };
    std::map<pid_t, std::size_t> running;
    const auto awaitOne = [&] {
        int status = 0;
        // Takes whichever child ends first. The status is 0 only for a normal exit with code 0, so
        // a crash counts as a failure too.
        const pid_t child = ::waitpid(-1, &status, 0);
        if (child <= 0) return;
        EXPECT_EQ(status, 0) << "run " << running[child] << " failed";
        running.erase(child);
    };
    for (std::size_t i = 0; i < count; ++i) {
        while (static_cast<int>(running.size()) >= Jobs()) awaitOne();
        // Output still buffered at the fork would be copied into the child and printed twice.
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            try {
                ReplaceFile(fileOf(i), body(i));
            } catch (const std::exception& failure) {
                ADD_FAILURE() << failure.what();
            }
            // _exit does not flush the standard streams, so the child's failure messages would be
            // lost without this.
            std::fflush(nullptr);
            // Leaves without unwinding: the folder is the parent's to delete.
            ::_exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        running[child] = i;
    }
    while (!running.empty()) awaitOne();

    std::vector<std::string> lines;
    for (std::size_t i = 0; i < count; ++i) {
        std::ifstream file(fileOf(i));
        std::string line;
        if (!std::getline(file, line)) ADD_FAILURE() << "run " << i << " left no outcome";
        lines.push_back(line);
    }
    return lines;
}

std::vector<RunOutcome> PlayRuns(const std::vector<RunPlan>& plans) {
    std::vector<RunOutcome> outcomes;
    for (const std::string& line : InOwnProcesses(plans.size(), [&](std::size_t i) {
             return PlayRun(plans[i].mode, plans[i].seed, plans[i].moved, plans[i].skin).ToLine();
         })) {
        // Failed runs are dropped, so the result can be shorter than the plans and must not be
        // matched to them by index.
        if (!line.empty()) outcomes.push_back(RunOutcome::FromLine(line));
    }
    return outcomes;
}

std::vector<std::vector<int>> FieldsOverTime(const std::vector<EDifficulty>& modes, std::uint64_t seed) {
    std::vector<std::vector<int>> fields;
    for (const std::string& line : InOwnProcesses(modes.size(), [&](std::size_t i) {
             return fmt::format("{}", fmt::join(FieldOverTime(modes[i], seed), " "));
         })) {
        std::istringstream numbers(line);
        // An empty line still adds an empty list, which keeps each list at the index of its mode.
        fields.emplace_back(std::istream_iterator<int>(numbers), std::istream_iterator<int>());
    }
    return fields;
}

} // namespace brimvale::test
