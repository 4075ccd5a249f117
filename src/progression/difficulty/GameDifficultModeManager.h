#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/ISaveAbleManager.h"
#include "progression/difficulty/DifficultInfo.h"
#include "progression/difficulty/MainDifficult.h"

namespace brimvale {

/// The chosen mode and level, and a score for each mode. It also paces the advertisements between games.
/// A locked mode can be chosen; it is the start of a run that refuses it.
class GameDifficultModeManager final : public ISaveAbleManager<DifficultData> {
public:
    /// As the lobby's selector and the save file list them, which is not the order of the enumeration.
    static constexpr std::array kModeOrder{EDifficulty::easy, EDifficulty::normal, EDifficulty::very_hard,
                                           EDifficulty::gem};

    /// All modes share one leaderboard.
    static std::array<std::string, 1> LeaderboardId();

    void Initialize() override;
    void Dispose() override;

    EDifficulty CurrentMainDifficulty() const { return _currentMainDifficulty; }
    ESubDifficulty CurrentSubDifficulty() const { return _currentSubDifficulty; }

    void SetDifficulty(EDifficulty main, ESubDifficulty sub);
    void SetSubDifficulty(ESubDifficulty sub);

    /// Both go back to the first level. The position is one in kModeOrder; another is logged and ignored.
    void SetMainDifficulty(EDifficulty main);
    void SetMainDifficulty(int position);

    /// Null, and logged, when the table has no row for the choice.
    const DifficultInfo* GetCurrentDifficult() const;
    const DifficultInfo* GetTargetDifficult(EDifficulty main, ESubDifficulty sub) const;

    /// How much of its entry item a run costs.
    std::int64_t GetNeedProduction() const;

    /// The stored score of the current mode.
    std::int64_t MaxScore() const;
    void SetMaxScore(std::int64_t score);

    void LoadUserData(const DifficultData* record) override;
    DifficultData SaveUserData() const override;

private:
    void OnGameFinished();
    void UpdateDifficult();

    EDifficulty _currentMainDifficulty = EDifficulty::normal;
    ESubDifficulty _currentSubDifficulty = ESubDifficulty::level_1;
    std::map<EDifficulty, MainDifficult> _mainDifficult;
    std::vector<DifficultInfo> _list;
    int _interstitialCount = 0;
};

} // namespace brimvale
