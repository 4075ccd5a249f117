/*
 * Keeps the day's missions, which come from the save or from a random draw when a daily event
 * arrives. Both ways go through AddMission, so each mission in the list is subscribed to progress.
 * If the draw comes before the load, the drawn missions win.
 */
#include "progression/missions/MissionManager.h"

#include <algorithm>

#include "core/events/ObjectiveEvent.h"
#include "engine/system/Random.h"
#include "progression/Loading.h"
#include "tables/Tables.h"

namespace brimvale {

void MissionManager::Initialize() {
    ObjectiveEvent<std::string>::AddEvent(EObjectEvent::OnTimePeriodExpired,
                                          Bind<&MissionManager::OnPeriodExpired>(*this));
    _isInitialized = true;
}

void MissionManager::Dispose() {
    ObjectiveEvent<std::string>::RemoveEvent(EObjectEvent::OnTimePeriodExpired,
                                             Bind<&MissionManager::OnPeriodExpired>(*this));
}

void MissionManager::OnPeriodExpired(const EventData<std::string>& period) {
    if (period.data == EnumName(ETimePeriod::Daily)) DailyClear();
}

void MissionManager::DailyClear() {
    Log::Info("일일초기화 실행");
    // Clearing the list destroys the missions, so their event bindings have to be removed first.
    for (const auto& mission : _activateList) mission->Dispose();
    _activateList.clear();

    const TableMission& rows = Tables::Mission();
    // A table of two rows gives two draws, and an empty one gives none.
    for (int drawn = 0; drawn < std::min(kMissionsPerDay, rows.Count()); ++drawn) {
        AddMission(*rows.ElementAt(Random::Range(0, rows.Count())));
    }
}

MissionInfo& MissionManager::AddMission(const RowMission& row) {
    // Each mission has its own allocation, so its address holds when the vector grows; the event
    // binding and the returned reference depend on that.
    MissionInfo& mission = *_activateList.emplace_back(std::make_unique<MissionInfo>(row));
    mission.Initialize();
    return mission;
}

void MissionManager::LoadUserData(const MissionData* record) {
    if (!record) return Log::Warning("데이터 비어있음 : MissionManager");
    if (!HasRows(record->list)) return Log::Info("퀘스트 없음 : MissionManager");
    // Without this, three drawn and three saved missions would make six.
    if (!_activateList.empty()) return;

    for (const MissionInfoData& data : *record->list) {
        // A saved mission whose row is no longer in the table is logged and dropped, and no other
        // takes its place.
        if (const RowMission* row = Tables::Mission().Get(data.k)) {
            AddMission(*row).LoadData(data);
        } else {
            LogUnknownKey("mission")(data.k);
        }
    }
}

MissionData MissionManager::SaveUserData() const {
    std::vector<MissionInfoData> rows;
    for (const auto& mission : _activateList) rows.push_back(mission->GetSaveData());
    // With no missions the list is written empty, which LoadUserData reads as none.
    return {{}, std::move(rows)};
}

} // namespace brimvale
