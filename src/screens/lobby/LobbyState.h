#pragma once

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "progression/difficulty/GameDifficultModeManager.h"
#include "progression/profile/UserProfileInfoManager.h"

namespace brimvale {

// What most of the lobby's screens read and listen to.

inline GameDifficultModeManager& Modes() {
    return GameManager::Instance().GameDifficultModeManager();
}

inline PlayTimeRewardSystem& PlayTimeRewards() {
    return GameManager::Instance().UserProfileInfoManager().PlayTimeRewardSystem();
}

/// Calls the handler whenever the mode, the level or the stored score changes.
inline void FollowDifficulty(ObjectiveEvent<GameDifficultModeManager>::Handler handler) {
    ObjectiveEvent<GameDifficultModeManager>::AddEvent(EObjectEvent::OnUpdateDifficult, std::move(handler));
}

inline Wait StartUpFinished() {
    return Until([] { return GameManager::Instance().IsInitialized(); });
}

} // namespace brimvale
