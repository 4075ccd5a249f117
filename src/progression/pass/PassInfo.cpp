/*
 * Follows one pass step from waiting to complete and on to its claims. Progress events update the
 * step until one report reaches the row's time, which completes it and raises the pass red dot.
 * After that the normal reward can be claimed, while the premium one also needs the category to be
 * purchased. Claims and loading change the step first and call the category's UpdateInfo last.
 */
#include "progression/pass/PassInfo.h"

#include "core/GameManager.h"
#include "core/events/EReddotKey.h"
#include "core/events/ObjectiveEvent.h"
#include "progression/Loading.h"
#include "progression/items/RewardManager.h"

namespace brimvale {

PassInfo::PassInfo(const RowPass& row, PassCategoryInfo& category)
    : _row(row),
      _categoryInfo(category),
      _normalRewardInfo(GameManager::Instance().RewardManager().GetRewardInfo(row.Reward)),
      _premiumRewardInfo(GameManager::Instance().RewardManager().GetRewardInfo(row.P_Reward)) {}

void PassInfo::Initialize() {
    ObjectiveEvent<std::string>::AddEvent(EObjectEvent::MissionProgress,
                                          Bind<&PassInfo::OnProgressUpdate>(*this));
}

void PassInfo::Dispose() {
    ObjectiveEvent<std::string>::RemoveEvent(EObjectEvent::MissionProgress,
                                             Bind<&PassInfo::OnProgressUpdate>(*this));
}

void PassInfo::OnProgressUpdate(const EventData<std::string>& event) {
    // The event carries the mission type's name, so other missions are filtered out here. Once the
    // step is complete, its progress stays frozen.
    if (_isComplete || event.data != EnumName(EMissionType::SurviveTime)) return;
    // Each report replaces the last instead of adding to it: with a Timer of 60, reports of 40 and
    // then 30 leave the progress at 30 and the step open.
    _progress = static_cast<float>(event.Amount());
    if (_progress < _row.Timer) return;

    _isComplete = true;
    ObjectiveEvent<EReddotKey>::OnEvent(EObjectEvent::OnActiveReddot, {EReddotKey::Pass});
}

std::optional<ToastInfo> PassInfo::GetReward(bool isPremium) {
    if (!_isComplete || (isPremium && !_categoryInfo.IsPurchased())) return std::nullopt;
    std::optional<ToastInfo> line = (isPremium ? _premiumRewardInfo : _normalRewardInfo).GetReward();
    _categoryInfo.UpdateInfo();
    return line;
}

void PassInfo::LoadData(const PassInfoData& data) {
    _normalRewardInfo.LoadData(data.inr);
    _premiumRewardInfo.LoadData(data.ipr);
    // Completion is restored directly, so loading a finished step raises no red dot.
    _isComplete = data.ic;
    _progress = SavedCount(_row.Key, data.pg);
    _categoryInfo.UpdateInfo();
}

PassInfoData PassInfo::GetSaveData() const {
    return {{},          _row.Key, _normalRewardInfo.IsRewarded(), _premiumRewardInfo.IsRewarded(),
            _isComplete, _progress};
}

} // namespace brimvale
