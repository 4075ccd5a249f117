#pragma once

#include <cstdint>

#include "core/ISystemComponent.h"

namespace brimvale {

/// What is known of a run beyond its scene: the pickups, the time survived and the revives. It pays the run
/// out.
class MainController final : public ISystemComponent {
public:
    void Initialize() override;
    void Dispose() override;

    bool IsGameStart() const { return _isGameStart; }

    /// The player may steer.
    bool IsEnableController() const { return _isEnableController; }

    void GameStart();

    /// Pays out and returns to the lobby.
    void GameFinished();
    void MissionSuccess() { GameFinished(); }

    /// Multiplies the gold; with 0 the run pays nothing at all.
    float RewardGrade() const { return _rewardGrade; }
    void SetRewardGrade(float grade) { _rewardGrade = grade; }

    /// The gold picked up in this run.
    float Score() const { return _score; }
    void SetScore(float score);
    void AddScore(float s) { SetScore(_score + s); }

    /// The gems picked up in this run.
    float SubScore() const { return _subScore; }
    void SetSubScore(float subScore);
    void AddSubScore(float s) { SetSubScore(_subScore + s); }

    /// The stage clock at the last death, in seconds.
    float PlayerTime() const { return _playerTime; }
    void SetFinishedTime(float time);

    /// Seconds that a run must last to be paid.
    float GetMissionTime() const;
    bool IsMissionComplete() const;

    /// The gold and the gems that finishing now would pay.
    std::int64_t GetRewardValue() const;
    std::int64_t GetSubScore() const;

    int ReviveCount() const { return _reviveCount; }
    int MaxReviveCount() const;
    int EnableReviveCount() const { return MaxReviveCount() - _reviveCount; }
    bool IsEnableRevive() const { return EnableReviveCount() > 0; }

private:
    void OnGameStart() { GameStart(); }
    void OnGameFinished() { GameFinished(); }
    void OnGamePlayStart() { _isEnableController = true; }
    void OnPlayerDead();
    void OnPlayerRevive();

    void ProductEffectActiavte();
    void ProductEffectDispose();

    float _rewardGrade = 1;
    float _score = 0;
    float _subScore = 0;
    float _playerTime = 0;
    bool _isGameStart = false;
    bool _isEnableController = false;
    int _reviveCount = 0;
};

} // namespace brimvale
