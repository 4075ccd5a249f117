#pragma once

#include <cstdint>

#include "core/ISystemComponent.h"

namespace brimvale {

class DifficultInfo;
class GameDifficultModeManager;

/// The lobby's side of a run: choosing its level, and paying to enter.
class LobbyController final : public ISystemComponent {
public:
    void Initialize() override { _isInitialized = true; }
    void Dispose() override {}

    GameDifficultModeManager& DifficultModeManager() const;

    /// The reward multiplier and the entry cost of the chosen level.
    float RewardRate() const;
    std::int64_t ConsumProduct() const;

    /// Pays the entry cost and loads the arena, or tells the player why not.
    void GameStart();

    /// Chooses level 0 to 3 of the current mode, if the player could pay for it.
    void ChangeRewardRate(const DifficultInfo& targetDifficult, int targetGrade);
};

} // namespace brimvale
