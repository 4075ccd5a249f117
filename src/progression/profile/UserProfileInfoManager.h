#pragma once

#include <cstdint>
#include <string>

#include "core/ISaveAbleManager.h"
#include "progression/profile/PlayTimeRewardSystem.h"
#include "progression/profile/UserGameProgressManager.h"

namespace brimvale {

/// The player's upgrades and account state, the play-time reward and the unlock conditions.
class UserProfileInfoManager final : public ISaveAbleManager<UserProfileData> {
public:
    void Initialize() override;
    void Dispose() override;

    class PlayTimeRewardSystem& PlayTimeRewardSystem() {
        return _playTimeRewardSystem;
    }
    class UserGameProgressManager& UserGameProgressManager() {
        return _userGameProgressManager;
    }

    std::int64_t UserClass() const { return _userClass; }
    std::string UserClassToString() const;

    bool IsAdblock() const { return _isAdblock; }
    void SetAdblock(bool on) { _isAdblock = on; }

    /// Triples the items that missions give.
    bool IsQuestUpgrade() const { return _isQuestUpgrade; }
    void SetQuestUpgrade(bool on) { _isQuestUpgrade = on; }

    /// Whether the player has chosen between this device's progress and the account's. It belongs to the
    /// device, so it is a preference and not part of the record.
    bool IsAccountSynchronization() const { return _isAccountSynchronization; }
    void SetSynchronization(bool on);

    void LoadUserData(const UserProfileData* record) override;
    UserProfileData SaveUserData() const override;

private:
    class PlayTimeRewardSystem _playTimeRewardSystem;
    class UserGameProgressManager _userGameProgressManager;
    std::int64_t _userClass = 1;
    bool _isAdblock = false;
    bool _isQuestUpgrade = false;
    bool _isAccountSynchronization = false;
};

} // namespace brimvale
