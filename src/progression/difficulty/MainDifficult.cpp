/*
 * Keeps one mode's score and sends each new one to the leaderboard, while loading restores the
 * score without reporting it.
 */
#include "progression/difficulty/MainDifficult.h"

#include "progression/Loading.h"
#include "progression/difficulty/GameDifficultModeManager.h"
#include "services/Services.h"

namespace brimvale {

void MainDifficult::SetScore(std::int64_t score) {
    _maxScore = score;
    Services::Games().ReportScore(_maxScore, GameDifficultModeManager::LeaderboardId().front());
}

void MainDifficult::LoadData(const MainDiffcultData& data) {
    // A record without the field leaves the score as it was.
    if (data.ms) _maxScore = SavedCount("a mode's score", *data.ms);
}

} // namespace brimvale
