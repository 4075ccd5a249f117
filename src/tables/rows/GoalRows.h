#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/utility/ParseUtility.h"
#include "tables/ColumnEnums.h"
#include "tables/IRow.h"

// What the player works towards.
namespace brimvale {

/// One daily mission.
struct RowMission : IRow {
    std::string Key;
    std::string Name;
    std::string Desc;
    ETimePeriod TimePeriod{};
    std::string MissionThumnail;         // sprite of the reward
    std::int64_t MissionRewardValue = 0; // the amount shown
    std::string Reward;
    EMissionType MissionType{};
    std::int64_t MissionTargetValue = 0;

    BRIMVALE_FIELDS(RowMission, Key, Name, Desc, TimePeriod, MissionThumnail, MissionRewardValue, Reward,
                    MissionType, MissionTargetValue)
};

/// One step of the season pass.
struct RowPass : IRow {
    std::string Key;
    std::string Category;
    float Timer = 0; // seconds of survival that complete the step
    std::string Reward;
    std::string P_Reward; // on the premium track

    BRIMVALE_FIELDS(RowPass, Key, Category, Timer, Reward, P_Reward)
};

/// One achievement, with all of its tiers.
struct RowAchieve : IRow {
    std::string Key;
    std::string Name;
    std::string Desc;
    EAchieveType AchieveType{};
    std::string AchieveThumnail;         // sprite of the reward
    std::int64_t AchieveRewardValue = 0; // the amount shown
    std::string Reward;                  // granted for each tier
    std::string TargetValue;             // list of the progress that each tier needs

    BRIMVALE_FIELDS(RowAchieve, Key, Name, Desc, AchieveType, AchieveThumnail, AchieveRewardValue, Reward,
                    TargetValue)

    /// `TargetValue` as numbers, parsed on first use.
    const std::vector<std::int64_t>& TargetValueParams() const {
        if (!_targetValueParams) _targetValueParams = ParseUtility::ToLongArray(TargetValue);
        return *_targetValueParams;
    }

private:
    mutable std::optional<std::vector<std::int64_t>> _targetValueParams;
};

/// One unlock condition.
struct RowProgressStage : IRow {
    std::string Key;
    std::string Value; // list of two: an item, and how much of it must have been held

    BRIMVALE_FIELDS(RowProgressStage, Key, Value)
};

} // namespace brimvale
