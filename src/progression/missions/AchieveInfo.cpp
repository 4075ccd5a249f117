/*
 * Counts one achievement's progress from MissionProgress events and pays its tiers one at a time.
 * The number of claimed tiers is also the index of the current target, so a claim moves the target
 * on while the progress stays. Progress, claims and loading all end in UpdateInfo, which tells the
 * listeners.
 */
#include "progression/missions/AchieveInfo.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "engine/base/Numbers.h"
#include "progression/Loading.h"
#include "progression/missions/AchieveManager.h"
#include "progression/missions/Claim.h"

namespace brimvale {

void AchieveInfo::Initialize() {
    ObjectiveEvent<std::string>::AddEvent(EObjectEvent::MissionProgress,
                                          Bind<&AchieveInfo::OnProgress>(*this));
}

void AchieveInfo::Dispose() {
    ObjectiveEvent<std::string>::RemoveEvent(EObjectEvent::MissionProgress,
                                             Bind<&AchieveInfo::OnProgress>(*this));
}

std::int64_t AchieveInfo::GetCurrentTargetValue() const {
    const std::vector<std::int64_t>& tiers = _row.TargetValueParams();
    // A row without targets counts as finished, so back() below would be called on an empty
    // vector.
    if (tiers.empty()) return 0;
    // With targets 10, 50 and 100, one claimed tier gives 50, and three give 100.
    return IsFinished() ? tiers.back() : tiers[static_cast<std::size_t>(_rewardCount)];
}

bool AchieveInfo::IsFinished() const {
    // A saved count above the number of tiers also reads as finished, which keeps the index above
    // in range.
    return _rewardCount >= std::ssize(_row.TargetValueParams());
}

void AchieveInfo::OnProgress(const EventData<std::string>& event) {
    if (IsFinished() || event.data != EnumName(_row.AchieveType)) return;

    switch (_row.AchieveType) {
        // The longest single run counts, not the sum: after 120, a run of 90 leaves 120.
        case EAchieveType::SurviveTime: _progress = std::max(_progress, event.Amount()); break;
        case EAchieveType::Consumgold:
        case EAchieveType::Consumgem: _progress = SaturatingAdd(_progress, event.Amount()); break;
        // Other types count events, whatever amount they carry.
        default: _progress = SaturatingAdd(_progress, 1);
    }
    UpdateInfo();
}

void AchieveInfo::GetReward() {
    // The grant comes before the count is raised, so a tier whose reward cannot be granted stays
    // open.
    if (!IsComplete() || !GrantAndAnnounce(_row.Reward, false)) return;
    _rewardCount = SaturatingAdd(_rewardCount, 1);
    SaveClaim(GameManager::Instance().AchieveManager());
    UpdateInfo();
}

void AchieveInfo::UpdateInfo() {
    ObjectiveEvent<AchieveInfo>::OnEvent(EObjectEvent::OnUpdateAchieveInfo, {this});
}

void AchieveInfo::LoadData(const AchieveInfoData& data) {
    _progress = SavedCount(_row.Key, data.p);
    _rewardCount = SavedCount(_row.Key, data.rc);
    UpdateInfo();
}

AchieveInfoData AchieveInfo::GetSaveData() const {
    return {{}, _row.Key, _progress, _rewardCount};
}

} // namespace brimvale
