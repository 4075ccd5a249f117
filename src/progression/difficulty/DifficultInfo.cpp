/*
 * Maps each mode to the progress condition that opens it and asks the player's progress whether
 * that condition is complete. The answer is looked up at each call, not stored.
 */
#include "progression/difficulty/DifficultInfo.h"

#include "core/GameManager.h"
#include "progression/profile/UserProfileInfoManager.h"

namespace brimvale {

std::optional<std::string_view> UnlockConditionOf(EDifficulty mode) {
    switch (mode) {
        case EDifficulty::normal: return "User_Hard_Open";
        case EDifficulty::gem: return "User_Gem_Open";
        case EDifficulty::very_hard: return "User_Very_Hard_Open";
        case EDifficulty::easy: break;
    }
    return std::nullopt;
}

bool DifficultInfo::IsActivate() const {
    const auto condition = UnlockConditionOf(_row.MainDifficult);
    // A mode without a condition, such as easy, is open without consulting the progress manager.
    return !condition ||
           GameManager::Instance().UserProfileInfoManager().UserGameProgressManager().IsComplete(*condition);
}

} // namespace brimvale
