/*
 * Creates one achievement for each table row, subscribes it to progress and later loads the saved
 * counts into it, so Initialize has to come before loading.
 */
#include "progression/missions/AchieveManager.h"

#include "progression/Loading.h"
#include "tables/Tables.h"

namespace brimvale {

void AchieveManager::Initialize() {
    for (const RowAchieve& row : Tables::Achieve()) _achievements.Add(row.Key, row).Initialize();
    _isInitialized = true;
}

void AchieveManager::Dispose() {
    // Ends the event subscriptions only; the achievements stay in the catalogue.
    for (AchieveInfo* achievement : List()) achievement->Dispose();
}

void AchieveManager::LoadUserData(const AchieveData* record) {
    if (!record) return Log::Warning("데이터 비어있음 : AchieveManager");
    if (record->list) _achievements.Load(*record->list, LogUnknownKey("achievement"));
}

AchieveData AchieveManager::SaveUserData() const {
    return {{}, _achievements.Save()};
}

} // namespace brimvale
