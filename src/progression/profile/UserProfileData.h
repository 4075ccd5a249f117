#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ISaveData.h"

namespace brimvale {

struct PlayTimeRewardData : IRowSaveData {
    float pt = 0; // seconds already waited for the next reward
    int c = 0;    // rewards claimed today
    BRIMVALE_FIELDS(PlayTimeRewardData, pt, c)
};

struct ProgressConditionData : IRowSaveData {
    std::string k;
    bool ic = false; // is complete
    BRIMVALE_FIELDS(ProgressConditionData, k, ic)
};

struct UserGameProgressData : IRowSaveData {
    std::optional<std::vector<ProgressConditionData>> c; // only those met
    BRIMVALE_FIELDS(UserGameProgressData, c)
};

struct UserProfileData : ISaveData {
    std::optional<brimvale::PlayTimeRewardData> PlayTimeRewardData;
    std::optional<UserGameProgressData> GameProgressData;
    bool ia = false; // is ad-free
    bool iq = false; // has the quest upgrade
    BRIMVALE_FIELDS(UserProfileData, PlayTimeRewardData, GameProgressData, ia, iq)
};

} // namespace brimvale
