/*
 * Runs a repeating countdown that ends in a claimable reward. Initialize reads the rewards from
 * the configuration and starts the first wait; a successful claim pays out the item, advances the
 * count and starts the next wait. The count selects the next reward and, at the configured maximum
 * or the end of the list, stops further claims. A daily expiry event sets the count back to zero
 * and starts the wait afresh.
 */
#include "progression/profile/PlayTimeRewardSystem.h"

#include <algorithm>
#include <stdexcept>

#include "core/GameManager.h"
#include "core/events/EReddotKey.h"
#include "core/events/ObjectiveEvent.h"
#include "core/utility/ParseUtility.h"
#include "core/utility/SpriteControl.h"
#include "engine/scene/Time.h"
#include "popups/UiRewardToast.h"
#include "progression/Loading.h"
#include "progression/items/ItemManager.h"
#include "tables/TableConfig.h"

namespace brimvale {
namespace {

float Now() {
    return static_cast<float>(Time::RealNow());
}

float WaitSeconds() {
    // The setting is in minutes: 5 becomes 300 seconds.
    return TableConfig::GetFloat(EConfig::DailyNeedPlayTime) * 60;
}

std::vector<ItemInfo> ReadDailyRewards() {
    const auto keys = ParseUtility::ToStringArray(TableConfig::GetString(EConfig::DailyPlayTimeReward));
    std::vector<std::int64_t> values;
    try {
        // If parsing throws, the assignment does not happen and the amounts stay empty, so no
        // reward is offered.
        values = ParseUtility::ToLongArray(TableConfig::GetString(EConfig::DailyPlayTimeRewardValue));
    } catch (const std::invalid_argument& failure) {
        Log::Error("DailyPlayTimeRewardValue: {}", failure.what());
    }
    if (values.size() < keys.size()) Log::Error("DailyPlayTimeRewardValue lacks an amount for some rewards");

    std::vector<ItemInfo> rewards;
    // Keys and amounts are paired by position up to the shorter list: three keys with two amounts
    // give two rewards.
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i)
        rewards.push_back({keys[i], values[i]});
    return rewards;
}

void LightRedDot() {
    ObjectiveEvent<EReddotKey>::OnEvent(EObjectEvent::OnActiveReddot, {EReddotKey::DailyLoginBonus});
}

} // namespace

void PlayTimeRewardSystem::Initialize() {
    ObjectiveEvent<std::string>::AddEvent(EObjectEvent::OnTimePeriodExpired,
                                          Bind<&PlayTimeRewardSystem::OnTimePeriod>(*this));
    _rewardInfos = ReadDailyRewards();
    BeginWait(0);
    _isInitialized = true;
}

void PlayTimeRewardSystem::Dispose() {
    ObjectiveEvent<std::string>::RemoveEvent(EObjectEvent::OnTimePeriodExpired,
                                             Bind<&PlayTimeRewardSystem::OnTimePeriod>(*this));
    _isInitialized = false;
}

void PlayTimeRewardSystem::OnTimePeriod(const EventData<std::string>& period) {
    // The flag starts true, so the first daily event counts. It is then cleared, and further ones
    // are ignored until TryGetReward sets it again.
    if (!_awaitsNewDay || period.data != EnumName(ETimePeriod::Daily)) return;
    BeginWait(0);
    LightRedDot();
    _awaitsNewDay = false;
}

void PlayTimeRewardSystem::BeginWait(int rewardCount, float waited) {
    _rewardCount = rewardCount;
    // Time already waited brings the target closer: at clock 50, with a wait of 300 and 120
    // already over, the target is 230, which leaves 180 seconds. A waited time beyond the full
    // wait puts the target in the past, so the reward is ready at once.
    _targetTime = Now() + WaitSeconds() - waited;
    ObjectiveEvent<std::string>::OnEvent(EObjectEvent::OnUpdatePlayTimeReward);
}

void PlayTimeRewardSystem::RestartTimer() {
    // The count stays as it is, and unlike BeginWait this raises no event.
    _targetTime = Now() + WaitSeconds();
}

std::string PlayTimeRewardSystem::ProgressTimeToString() const {
    // A wait that is over shows as zero, and fractions are cut off: 247.9 seconds left become 247,
    // shown as 04:07.
    const auto seconds = static_cast<std::int64_t>(std::max(0.0f, _targetTime - Now()));
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

int PlayTimeRewardSystem::MaxRewardCount() const {
    return TableConfig::GetInt(EConfig::DailyPlayTimeRewardCount);
}

bool PlayTimeRewardSystem::IsEnableReward() const {
    // The list size is checked as well as the configured maximum, because TryGetRewardInfo indexes
    // the list with the count. With a maximum of 5 and three rewards, claims stop after the third.
    if (IsRewardMax() || _rewardCount >= std::ssize(_rewardInfos) || _targetTime >= Now()) return false;
    LightRedDot();
    return true;
}

std::optional<ItemInfo> PlayTimeRewardSystem::TryGetRewardInfo() const {
    if (!IsEnableReward()) return std::nullopt;
    return _rewardInfos[_rewardCount];
}

bool PlayTimeRewardSystem::TryGetReward() {
    const std::optional<ItemInfo> reward = TryGetRewardInfo();
    Item* item = reward ? GameManager::Instance().ItemManager().GetItem(reward->Key) : nullptr;
    // An item that cannot be found leaves the count and the timer untouched, so the reward is not
    // used up.
    if (!item) return false;

    item->AddValue(reward->Value);
    UiRewardToast::ShowPopup(
        {{SpriteControl::GetSprite(item->Row().IconPath), std::to_string(reward->Value)}});
    BeginWait(_rewardCount + 1);
    _awaitsNewDay = true;
    return true;
}

void PlayTimeRewardSystem::LoadData(const PlayTimeRewardData& data) {
    BeginWait(SavedCount("the play-time rewards", data.c), SavedCount("the play time", data.pt));
}

// The wait is stored as seconds spent, which LoadData hands back to BeginWait: 180 seconds left of
// 300 are saved as 120.
PlayTimeRewardData PlayTimeRewardSystem::GetSaveData() const {
    // Rounding could otherwise leave a wait that has just begun a hair below zero.
    return {{}, std::max(0.0f, WaitSeconds() - (_targetTime - Now())), _rewardCount};
}

} // namespace brimvale
