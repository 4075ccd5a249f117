/*
 * Ties together the player's profile: it starts, stops, loads and saves the play-time reward and
 * the unlock conditions, and carries two upgrade flags in the same record. The synchronization
 * choice takes a separate path through the device preferences, read at Initialize and written when
 * it changes.
 */
#include "progression/profile/UserProfileInfoManager.h"

#include "core/events/ObjectiveEvent.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/system/Preferences.h"

namespace brimvale {
namespace {

constexpr const char* kSynchronizedPreference = "syn";

} // namespace

void UserProfileInfoManager::Initialize() {
    // Only a stored 1 reads as on.
    _isAccountSynchronization = Preferences::GetInt(kSynchronizedPreference) == 1;
    Log::Info("동기화 여부 : {}", _isAccountSynchronization);
    _playTimeRewardSystem.Initialize();
    _userGameProgressManager.Initialize();
    _isInitialized = true;
}

void UserProfileInfoManager::Dispose() {
    _playTimeRewardSystem.Dispose();
    _userGameProgressManager.Dispose();
}

std::string UserProfileInfoManager::UserClassToString() const {
    return FormatGrouped(_userClass);
}

void UserProfileInfoManager::SetSynchronization(bool on) {
    _isAccountSynchronization = on;
    Preferences::SetInt(kSynchronizedPreference, on ? 1 : 0);
    // The choice is written out before the event is raised, so listeners run after it has been
    // stored.
    Preferences::Save();
    ObjectiveEvent<UserProfileInfoManager>::OnEvent(EObjectEvent::OnUpdateSynchronization, {this});
}

void UserProfileInfoManager::LoadUserData(const UserProfileData* record) {
    // A record without the play-time part is passed over whole, and the upgrade flags keep their
    // present values.
    if (!record || !record->PlayTimeRewardData) return;

    _playTimeRewardSystem.LoadData(*record->PlayTimeRewardData);
    if (record->GameProgressData) {
        _userGameProgressManager.LoadData(*record->GameProgressData);
    } else {
        // Missing unlock progress does not end the load; the flags below are still taken from the
        // record.
        Log::Error("유저 게임 진행도 정보 비어있음");
    }
    _isAdblock = record->ia;
    _isQuestUpgrade = record->iq;
}

UserProfileData UserProfileInfoManager::SaveUserData() const {
    return {{},
            _playTimeRewardSystem.GetSaveData(),
            _userGameProgressManager.GetSaveData(),
            _isAdblock,
            _isQuestUpgrade};
}

} // namespace brimvale
