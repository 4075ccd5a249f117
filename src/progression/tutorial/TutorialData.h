/*
 * The saved form of tutorial progress: a key's presence in the list marks that tutorial as
 * cleared.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ISaveData.h"

namespace brimvale {

struct TutorialInfoData : IRowSaveData {
    std::string k;
    BRIMVALE_FIELDS(TutorialInfoData, k)
};

struct TutorialData : ISaveData {
    std::optional<std::vector<TutorialInfoData>> data; // only those cleared
    BRIMVALE_FIELDS(TutorialData, data)
};

} // namespace brimvale
