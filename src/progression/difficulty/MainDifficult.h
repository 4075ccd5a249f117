#pragma once

#include <cstdint>

#include "core/ISaveAbleInfo.h"
#include "progression/difficulty/DifficultData.h"

namespace brimvale {

/// The stored score of one mode, in seconds. Despite its name it is the latest run's, not the best.
class MainDifficult final : public ISaveAbleInfo<MainDiffcultData> {
public:
    std::int64_t MaxScore() const { return _maxScore; }

    /// Also reports it to the leaderboard.
    void SetScore(std::int64_t score);

    void LoadData(const MainDiffcultData& data) override;
    MainDiffcultData GetSaveData() const override { return {{}, _maxScore}; }

private:
    std::int64_t _maxScore = 0;
};

} // namespace brimvale
