/*
 * Turns the outcomes of many runs into figures, checks them against the balance the game should
 * keep, and writes them out as a Markdown report. Summarize reduces the runs of one mode, player
 * and skin to counts, medians and rates, while PaceOf adds up easy runs in order to see when a new
 * player can afford things. BrokenBounds and TableOf both draw on these two, so a check and the
 * report show the same numbers. Prices, mission times and opening conditions are read from the
 * game's tables, so a change there moves the results without a change here.
 */
#include "BalanceTable.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "core/utility/ParseUtility.h"
#include "engine/base/Enum.h"
#include "tables/TableConfig.h"
#include "tables/Tables.h"

namespace brimvale::test {
namespace {

// Keeps the order of the outcomes, which PaceOf relies on. The skin is compared as a plain index,
// so kLastSkin would match nothing here; pass the real place in the table.
std::vector<RunOutcome> RunsOf(const std::vector<RunOutcome>& outcomes, EDifficulty mode, bool moved,
                               int skin = 0) {
    std::vector<RunOutcome> runs;
    for (const RunOutcome& run : outcomes) {
        if (run.mode == mode && run.moved == moved && run.skin == skin) runs.push_back(run);
    }
    return runs;
}

// Takes a copy because it sorts. An even count averages the two middle values, so 10, 20, 40 and
// 90 give 30; no values give 0.
float Median(std::vector<float> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// The gold held that opens a mode, from its condition's "item,amount".
std::int64_t GoldToOpen(std::string_view condition) {
    // A condition that is not in the table gives 0, which the report then shows as open at once.
    for (const RowProgressStage& row : Tables::ProgressStage()) {
        if (row.Key != condition) continue;
        const std::size_t comma = row.Value.find(',');
        // "gold,5000" gives 5000. The item before the comma is ignored here; BrokenBounds checks
        // separately that it is gold. Text that does not start with a number makes stoll throw.
        return std::stoll(row.Value.substr(comma + 1));
    }
    return 0;
}

// The times keep the order of the table rows, and Summarize counts by that position, so the rows
// of a mode must stand in order of level.
std::vector<float> MissionTimes(EDifficulty mode) {
    std::vector<float> times;
    for (const RowMode& row : Tables::Mode()) {
        if (row.MainDifficult == mode) times.push_back(row.MissionTime);
    }
    return times;
}

// 0 stands for none found yet, and is also the result when no skin has a gold price. Free skins
// are passed over, or they would always be the cheapest.
std::int64_t CheapestGoldSkin() {
    std::int64_t cheapest = 0;
    for (const RowAvatar& skin : Tables::Avatar()) {
        if (skin.Product == "gold" && skin.Price > 0 && (cheapest == 0 || skin.Price < cheapest))
            cheapest = skin.Price;
    }
    return cheapest;
}

// PaceOf leaves a count at 0 when the goal was not reached within the runs it was given.
std::string Runs(int runs) {
    if (runs == 0) return "more runs than were measured";
    return runs == 1 ? "1 run" : fmt::format("{} runs", runs);
}

// The amount is tested first, so something free reads "at once" even when nothing is earned. At 50
// a minute, 3000 gives "60 min" and 4500, being 90 minutes, gives "1.5 h".
std::string Hours(double amount, double perMinute) {
    if (amount <= 0) return "at once";
    if (perMinute <= 0) return "never";
    const double minutes = amount / perMinute;
    return minutes < 90 ? fmt::format("{:.0f} min", minutes) : fmt::format("{:.1f} h", minutes / 60);
}

} // namespace

ModeFigures Summarize(const std::vector<RunOutcome>& outcomes, EDifficulty mode, bool moved, int skin) {
    const std::vector<RunOutcome> runs = RunsOf(outcomes, mode, moved, skin);
    ModeFigures figures{.mode = mode, .moved = moved, .skin = skin, .runs = static_cast<int>(runs.size())};
    // The smallest time, the largest time and the averages below need at least one run. Callers
    // tell an empty group by runs being 0.
    if (runs.empty()) return figures;
    std::vector<float> times;
    std::map<std::string, int> causes;
    double minutes = 0;
    const std::vector<float> missions = MissionTimes(mode);
    figures.reachedLevel.assign(missions.size(), 0);
    for (const RunOutcome& run : runs) {
        // A run is held against the mission time of every level of its mode, though it was played
        // at level 1. Lasting 200 s against times of 120, 180 and 240 adds 1, 1 and 0.
        for (std::size_t level = 0; level < missions.size(); ++level)
            figures.reachedLevel[level] += run.survived >= missions[level];
        // The flag is also set when the time limit stops a run with the player spent, so only runs
        // that ended in a death are counted.
        figures.outOfBreath += run.died && run.outOfBreath;
        times.push_back(run.survived);
        figures.reachedMission += run.ReachedMission();
        figures.died += run.died;
        figures.wavesRanOut += run.wavesRanOut;
        figures.ambushed += run.ambushed;
        figures.goldPerRun += static_cast<double>(run.gold);
        figures.gemsPerRun += static_cast<double>(run.gems);
        // The time around a run is added for each one, so many short runs earn less a minute than
        // their stage time alone would suggest.
        minutes += (run.survived + kSecondsAroundARun) / 60;
        if (run.died) ++causes[run.cause];
    }
    // Up to here goldPerRun and gemsPerRun hold totals, so the rates must be taken before the
    // division by the number of runs. Two runs with 600 gold in all over 4 minutes give 150 a
    // minute and 300 a run.
    figures.goldPerMinute = figures.goldPerRun / minutes;
    figures.gemsPerMinute = figures.gemsPerRun / minutes;
    figures.goldPerRun /= static_cast<double>(runs.size());
    figures.gemsPerRun /= static_cast<double>(runs.size());
    figures.shortest = *std::ranges::min_element(times);
    figures.longest = *std::ranges::max_element(times);
    figures.median = Median(times);
    for (const auto& [cause, count] : causes) {
        figures.causes += fmt::format("{}{} {}", figures.causes.empty() ? "" : ", ", cause, count);
    }
    return figures;
}

// Gold is added up and never spent, so each goal is timed as if the player saved for it alone.
// With a price of 1000 and runs paying 400, the totals are 400, 800 and 1200, so it takes 3 runs.
// Each goal is written only while it is still 0, which keeps the first time it was met.
Pace PaceOf(const std::vector<RunOutcome>& easyRuns) {
    const auto draw = static_cast<std::int64_t>(TableConfig::GetInt(EConfig::DailyArtifactGold));
    const std::int64_t skin = CheapestGoldSkin();
    const std::int64_t open = GoldToOpen("User_Hard_Open");
    Pace pace;
    std::int64_t gold = 0;
    double seconds = 0;
    int runs = 0;
    for (const RunOutcome& run : easyRuns) {
        ++runs;
        gold += run.gold;
        seconds += run.survived + kSecondsAroundARun;
        if (pace.runsToArtifact == 0 && gold >= draw) pace.runsToArtifact = runs;
        if (pace.runsToSkin == 0 && gold >= skin) pace.runsToSkin = runs;
        if (pace.minutesToSecondMode == 0 && gold >= open) pace.minutesToSecondMode = seconds / 60;
    }
    return pace;
}

// Returns a message for each breach found, so an empty list means that every bound held. It
// carries on after a breach, so one call reports them all.
std::vector<std::string> BrokenBounds(const std::vector<RunOutcome>& outcomes, int seedsPerMode,
                                      const Fields& fields) {
    std::vector<std::string> broken;
    const auto fail = [&](std::string message) { broken.push_back(std::move(message)); };

    // Every mode sends every pattern from every kind of place.
    for (const EDifficulty mode : kModes) {
        // Sets count each pattern and place once, however many waves use it.
        std::set<std::string> patterns;
        std::set<std::string> places;
        for (const RowWave& wave : Tables::Wave()) {
            if (wave.Mode != mode) continue;
            patterns.insert(wave.MonsterType);
            places.insert(wave.SpawnType);
        }
        if (patterns.size() < 5 || places.size() < 6)
            fail(fmt::format("{} uses the patterns {} and the places {}", EnumName(mode),
                             fmt::join(patterns, ","), fmt::join(places, ",")));
    }

    // Sixteen runs in twenty, and four in twenty for the player who never moves.
    const ModeFigures easy = Summarize(outcomes, EDifficulty::easy, true);
    const ModeFigures still = Summarize(outcomes, EDifficulty::easy, false);
    // Whole numbers stand in for the fraction: with 20 seeds, 16 reached gives 80 against 80 and
    // passes, while 15 gives 75 and fails. The count is held against the seeds planned rather than
    // the runs present, so a run that was lost counts as a miss.
    if (easy.reachedMission * 5 < seedsPerMode * 4)
        fail(fmt::format("the bot reached easy's mission time in {} of {} runs", easy.reachedMission,
                         easy.runs));
    // With 20 seeds, 4 pass and 5 fail. Without any still runs the bound is not checked.
    if (still.runs > 0 && still.reachedMission * 5 > seedsPerMode)
        fail(fmt::format("a still player reached easy's mission time in {} of {} runs", still.reachedMission,
                         still.runs));

    const ModeFigures normal = Summarize(outcomes, EDifficulty::normal, true);
    const ModeFigures hard = Summarize(outcomes, EDifficulty::very_hard, true);
    // Both falls must be strict, so two equal medians are reported as well.
    if (!(easy.median > normal.median && normal.median > hard.median))
        fail(fmt::format("median survival does not fall: easy {}, normal {}, very hard {}", easy.median,
                         normal.median, hard.median));

    // This covers every outcome, with the still player and other skins included, and one run can
    // add several messages. A run without a death is one that PlayRun stopped at its time limit.
    for (const RunOutcome& run : outcomes) {
        const std::string name =
            fmt::format("{} seed {}{}", EnumName(run.mode), run.seed, run.moved ? "" : " still");
        if (!run.died) fail(name + ": the run did not end in a death");
        if (run.wavesRanOut) fail(name + ": the waves ran out before the death");
        if (run.ambushed) fail(name + ": killed by an enemy that appeared on top of the player unannounced");
    }

    // Within about five runs, and about fifteen minutes; "about" allows half as much again.
    const Pace pace = PaceOf(RunsOf(outcomes, EDifficulty::easy, true));
    // 0 means not reached, which would win as the smallest, so it is replaced by a number far
    // above the limit. Results of 0 and 3 give 3, and two zeros give 99 and fail.
    const int first = std::min(pace.runsToArtifact == 0 ? 99 : pace.runsToArtifact,
                               pace.runsToSkin == 0 ? 99 : pace.runsToSkin);
    if (first > 7)
        fail(fmt::format("the first artifact or skin took {} / {} runs", pace.runsToArtifact,
                         pace.runsToSkin));

    // Runs pay gold and gems, so everything must be priced in those, be free, or come with the day.
    const auto payable = [](std::string_view price) {
        // The cost function in TableOf lists the same kinds of price, so a new kind must be added
        // in both places, or the report shows "?" for it.
        return price == "gold" || price == "gem" || price == "cash" || price == "ads" ||
               price == "dailyGemTicket";
    };
    for (const RowAvatar& skin : Tables::Avatar()) {
        if (!payable(skin.Product))
            fail(fmt::format("skin {} costs {}, which play does not earn", skin.Key, skin.Product));
    }
    for (const RowProduct& product : Tables::Product()) {
        if (!payable(product.ProductType))
            fail(fmt::format("product {} costs {}, which play does not earn", product.Key,
                             product.ProductType));
    }
    for (const RowMode& mode : Tables::Mode()) {
        if (!payable(mode.NeedProduct))
            fail(fmt::format("mode {} costs {}, which play does not earn", mode.Key, mode.NeedProduct));
    }
    for (const RowProgressStage& condition : Tables::ProgressStage()) {
        // GoldToOpen reads only the number and PaceOf compares it with gold, so a condition on
        // another item would be measured in the wrong currency.
        if (!condition.Value.starts_with("gold,"))
            fail(fmt::format("{} asks for {}", condition.Key, condition.Value));
    }
    // A group without runs has zeros here, so missing runs on either mode are reported by this
    // bound too.
    if (easy.gemsPerRun <= 0 || hard.goldPerRun <= 0)
        fail("the runs pay no gems on easy or no gold on very hard");
    // The pace adds up one run for each seed, so a small sample may end before the gold is
    // reached. That is why fewer than 20 seeds skip this bound. 0 means the gold was not reached
    // at all.
    if (seedsPerMode >= 20 &&
        (pace.minutesToSecondMode == 0 || pace.minutesToSecondMode > 22 || pace.minutesToSecondMode < 8))
        fail(fmt::format("the second mode opened after {:.1f} minutes", pace.minutesToSecondMode));

    // The waves never run dry, and the crowd grows: no count falls far below the largest before it, and at
    // five minutes there are at least three times as many enemies as at half a minute.
    for (std::size_t i = 0; i < fields.size() && i < std::size(kModes); ++i) {
        // Lists are matched to modes by position, so fields must follow the order of kModes. Modes
        // beyond the end of fields are not checked.
        const std::vector<int>& field = fields[i];
        // The size is compared first, so that a short or empty list fails without index 5 being
        // read. Index 0 is the sample at 30 s and index 5 the one at 300 s.
        bool rising = field.size() == std::size(kFieldSamples) && field[5] >= 3 * field[0];
        // Each count must be at least seven tenths of the largest before it: after a peak of 100,
        // 70 passes and 69 fails. Comparing with the peak rather than the previous count catches a
        // slow decline as well.
        for (std::size_t j = 1; rising && j < field.size(); ++j)
            rising = field[j] * 10 >= *std::max_element(field.begin(), field.begin() + j) * 7;
        // A zero is looked for on its own, since a field that starts empty can still pass as
        // rising.
        if (std::ranges::find(field, 0) != field.end() || !rising)
            fail(fmt::format("{}: the field over time is {}", EnumName(kModes[i]), fmt::join(field, ", ")));
    }
    return broken;
}

// Builds the report from top to bottom: the table of runs, the survival goals, the field over
// time, the pace of a new player and the price list. seedsPerMode appears only in the opening
// text; each row shows the number of runs it was really made from.
std::string TableOf(const std::vector<RunOutcome>& outcomes, int seedsPerMode, const Fields& fields) {
    std::string text = fmt::format(
        "Level 1 of each mode, {} seeds, no artifacts, the first skin unless the player "
        "column names another. Times are seconds on the stage clock; gold and gems are "
        "what level 1 pays, and a minute of play counts {} s around each run for the "
        "start, the result and the lobby.\n\n",
        seedsPerMode, kSecondsAroundARun);
    text +=
        "| mode | player | runs | reached level 1's mission time | levels 1 to 4 | shortest | median | "
        "longest "
        "| died | out of breath | waves ran out | unannounced deaths | gold a run | gems a run | gold a "
        "minute "
        "| gems a minute | deaths by |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    // Keeps the figures of each row written, from which the best rates for the price list are
    // picked further down.
    std::vector<ModeFigures> all;
    const auto row = [&](EDifficulty mode, bool moved, int skin) {
        const ModeFigures f = Summarize(outcomes, mode, moved, skin);
        // A group that was not played gets no row, so the report also works on a partial set of
        // outcomes.
        if (f.runs == 0) return;
        all.push_back(f);
        const std::string player =
            !moved ? std::string("still")
            : skin ? "bot, " + Tables::Avatar().List().at(static_cast<std::size_t>(skin)).Key
                   : std::string("bot");
        text += fmt::format(
            "| {} | {} | {} | {} | {} | {:.1f} | {:.1f} | {:.1f} | {} | {} | {} | {} | {:.0f} | "
            "{:.1f} | {:.0f} | {:.2f} | {} |\n",
            EnumName(mode), player, f.runs, f.reachedMission, fmt::join(f.reachedLevel, " / "), f.shortest,
            f.median, f.longest, f.died, f.outOfBreath, f.wavesRanOut, f.ambushed, f.goldPerRun, f.gemsPerRun,
            f.goldPerMinute, f.gemsPerMinute, f.causes);
    };
    for (const EDifficulty mode : kModes) row(mode, true, 0);
    row(EDifficulty::easy, false, 0);
    const int lastSkin = static_cast<int>(Tables::Avatar().List().size()) - 1;
    row(EDifficulty::easy, true, lastSkin);

    // The longest survival goals, for a player with the last skin.
    const std::vector<RunOutcome> skilled = RunsOf(outcomes, EDifficulty::easy, true, lastSkin);
    if (!skilled.empty()) {
        float passTop = 0;
        for (const RowPass& step : Tables::Pass()) passTop = std::max(passTop, step.Timer);
        float achievementTop = 0;
        for (const RowAchieve& achievement : Tables::Achieve()) {
            // Other kinds of achievement have targets that are not seconds, so they must not enter
            // the maximum. One achievement can hold several targets, and the longest counts.
            if (achievement.AchieveType != EAchieveType::SurviveTime) continue;
            for (const float target : ParseUtility::ToFloatArray(achievement.TargetValue))
                achievementTop = std::max(achievementTop, target);
        }
        const auto reaching = [&](float seconds) {
            return std::ranges::count_if(skilled,
                                         [&](const RunOutcome& run) { return run.survived >= seconds; });
        };
        text += fmt::format(
            "\nWith the last skin, {} of {} easy runs last the pass's longest step ({:.0f} s), and "
            "{} the longest survival achievement ({:.0f} s).\n",
            reaching(passTop), skilled.size(), passTop, reaching(achievementTop), achievementTop);
    }

    text += fmt::format(
        "\nEnemies on the field for a player that nothing can kill, on average over the {:.0f} s "
        "before stage seconds",
        kFieldWindow);
    for (const float sample : kFieldSamples) text += fmt::format(" {:.0f}", sample);
    text += ":\n\n| mode | field |\n|---|---|\n";
    for (std::size_t i = 0; i < fields.size() && i < std::size(kModes); ++i)
        text += fmt::format("| {} | {} |\n", EnumName(kModes[i]), fmt::join(fields[i], " / "));

    const Pace pace = PaceOf(RunsOf(outcomes, EDifficulty::easy, true));
    text += fmt::format(
        "\nA new player on easy level 1 (free) has the gold for a first artifact draw ({}) after {}, and "
        "for the first skin bought with gold ({}) after {}; the second mode opens at {} gold, after {:.1f} "
        "minutes.\n",
        TableConfig::GetInt(EConfig::DailyArtifactGold), Runs(pace.runsToArtifact), CheapestGoldSkin(),
        Runs(pace.runsToSkin), GoldToOpen("User_Hard_Open"), pace.minutesToSecondMode);

    // Everything has a price in something that play earns; this is how long each takes at the bot's best
    // rate. The gem mode takes a ticket a run, so it counts apart.
    double gold = 0;
    double gems = 0;
    double gemModeRun = 0;
    for (const ModeFigures& f : all) {
        // Only the bot with the first skin sets the rates, as a new player has no other. The best
        // gold and the best gems are picked separately, so they may come from different modes.
        if (f.moved && f.skin == 0 && f.mode == EDifficulty::gem) gemModeRun = f.gemsPerRun;
        if (!f.moved || f.skin != 0 || f.mode == EDifficulty::gem) continue;
        gold = std::max(gold, f.goldPerMinute);
        gems = std::max(gems, f.gemsPerMinute);
    }
    // Gold and gems become playing time at the best rates found above, so this must stay below
    // that loop. The other kinds of price cost no play and get a fixed text.
    const auto cost = [&](std::string_view item, double amount) {
        if (item == "gold") return Hours(amount, gold);
        if (item == "gem") return Hours(amount, gems);
        if (item == "cash") return std::string("free");
        if (item == "ads") return std::string("an advertisement");
        if (item == "dailyGemTicket")
            return fmt::format("{} a day, free", TableConfig::GetInt(EConfig::DailyGemCount));
        return std::string("?");
    };
    text += fmt::format(
        "\nAt the bot's best rates outside the gem mode ({:.0f} gold and {:.2f} gems a minute); the gem "
        "mode's "
        "{} tickets a day add about {:.0f} gems a day:\n\n| what | price | play it takes |\n|---|---|---|\n",
        gold, gems, TableConfig::GetInt(EConfig::DailyGemCount),
        gemModeRun * TableConfig::GetInt(EConfig::DailyGemCount));
    // The first name is only the label printed, and the second is the key in the table.
    // User_Hard_Open belongs to the mode shown as normal, the same condition that PaceOf times as
    // the second mode.
    for (const auto& [mode, condition] : {std::pair{"normal", "User_Hard_Open"},
                                          {"gem", "User_Gem_Open"},
                                          {"very hard", "User_Very_Hard_Open"}}) {
        const std::int64_t amount = GoldToOpen(condition);
        text += fmt::format("| mode {} | {} gold held | {} |\n", mode, amount,
                            cost("gold", static_cast<double>(amount)));
    }
    for (const RowAvatar& skin : Tables::Avatar()) {
        text += fmt::format("| skin {} | {} {} | {} |\n", skin.Key, skin.Price, skin.Product,
                            cost(skin.Product, static_cast<double>(skin.Price)));
    }
    // Drawing all twelve takes about 12 x (1 + 1/2 + ... + 1/12) draws.
    const double artifacts = static_cast<double>(Tables::Artifact().List().size());
    // With k artifacts still to find, a draw hits a new one k times in twelve, so it takes 12 / k
    // draws on average. The sum for twelve is about 37. This supposes that each artifact is
    // equally likely.
    double draws = 0;
    for (double k = 1; k <= artifacts; ++k) draws += artifacts / k;
    // Draws are counted out daily, for gold and for advertisements, so days rather than play set the pace.
    const double drawPrice = TableConfig::GetInt(EConfig::DailyArtifactGold);
    const int goldDraws = TableConfig::GetInt(EConfig::DailyArtifactGoldCount);
    const int adDraws = TableConfig::GetInt(EConfig::DailyArtifactAdsCount);
    // The days are rounded up, since a part of a day's draws still needs that day: 37.2 draws at 3
    // a day take 13 days. Only the gold draws cost play, so the time shown for each day leaves out
    // the advertisements.
    text += fmt::format(
        "| every artifact owned | about {:.0f} draws: {} a day for {:.0f} gold, {} for an "
        "advertisement | {:.0f} days, each with {} of play |\n",
        draws, goldDraws, drawPrice, adDraws, std::ceil(draws / (goldDraws + adDraws)),
        cost("gold", goldDraws * drawPrice));
    for (const RowProduct& product : Tables::Product()) {
        text += fmt::format("| product {} | {:.0f} {} | {} |\n", product.Key, product.Price,
                            product.ProductType, cost(product.ProductType, product.Price));
    }
    return text;
}

} // namespace brimvale::test
