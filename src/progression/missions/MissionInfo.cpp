/*
 * Follows one daily mission from its first progress to its claim. OnProgress counts matching
 * events until the target is reached and then raises the red dot; GetReward pays, marks and saves.
 * Dispose has to run before the object is destroyed, because the event binding refers to it.
 */
#include "progression/missions/MissionInfo.h"

#include "core/GameManager.h"
#include "core/events/EReddotKey.h"
#include "core/events/ObjectiveEvent.h"
#include "engine/base/Numbers.h"
#include "progression/Loading.h"
#include "progression/missions/Claim.h"
#include "progression/missions/MissionManager.h"

namespace brimvale {

void MissionInfo::Initialize() {
    ObjectiveEvent<std::string>::AddEvent(EObjectEvent::MissionProgress,
                                          Bind<&MissionInfo::OnProgress>(*this));
}

void MissionInfo::Dispose() {
    ObjectiveEvent<std::string>::RemoveEvent(EObjectEvent::MissionProgress,
                                             Bind<&MissionInfo::OnProgress>(*this));
}

void MissionInfo::OnProgress(const EventData<std::string>& event) {
    // Completion is final: with a target of 300, a run of 320 completes the mission and a later
    // run of 100 cannot lower it.
    if (IsComplete() || event.data != EnumName(_row.MissionType)) return;

    switch (_row.MissionType) {
        case EMissionType::SurviveTime: _progress = event.Amount(); break; // the last run, not the best
        case EMissionType::Consumgold:
        case EMissionType::Consumgem: _progress = SaturatingAdd(_progress, event.Amount()); break;
        default: _progress = SaturatingAdd(_progress, 1);
    }
    // Only the event that completes the mission gets here with this true, since the check at the
    // top stops later ones.
    if (IsComplete())
        ObjectiveEvent<EReddotKey>::OnEvent(EObjectEvent::OnActiveReddot, {EReddotKey::Mission});
    UpdateInfo();
}

void MissionInfo::GetReward() {
    // Passing true lets the quest upgrade multiply the reward.
    if (!IsComplete() || !GrantAndAnnounce(_row.Reward, true)) return;
    // Set after the grant, so a failed one can be tried again, and before the save, so the record
    // holds it.
    _isRewarded = true;
    SaveClaim(GameManager::Instance().MissionManager());
    UpdateInfo();
}

void MissionInfo::UpdateInfo() {
    ObjectiveEvent<MissionInfo>::OnEvent(EObjectEvent::OnUpdateMissionInfo, {this});
}

void MissionInfo::LoadData(const MissionInfoData& data) {
    _progress = SavedCount(_row.Key, data.p);
    _isRewarded = data.ir;
}

MissionInfoData MissionInfo::GetSaveData() const {
    return {{}, _row.Key, _progress, _isRewarded};
}

} // namespace brimvale
