#pragma once

#include "engine/scene/Component.h"

namespace brimvale {

class MainController;
class Player;
class PlayerManager;
class Spawner;

/// The stage clock, which times the waves and the effects. It starts after a short delay, and stands still
/// while the player is dead.
class StageController : public Component {
public:
    /// Seconds between the arena's appearing and the start of play.
    static constexpr float kStartDelay = 2;

    Ref<Spawner> spawner;

    void Initialize(brimvale::PlayerManager& playerManager);
    void Dispose();

    const Ref<brimvale::PlayerManager>& PlayerManager() const { return _playerManager; }
    const Ref<brimvale::Player>& Player() const { return _player; }
    brimvale::MainController& MainController() const;

    /// The clock is running.
    bool IsGameStart() const { return _isGameStart; }

    /// Seconds of play, over all lives of the run.
    float StageStartTime() const { return _stageStartTime; }

private:
    void Started() override;
    void Tick() override;

    void OnGameStart() { StartRoutine(StartPlay(kStartDelay)); }
    void OnPlayerDead();
    void OnPlayerRevive() { _isGameStart = true; }

    Routine StartPlay(float delay);

    Ref<brimvale::PlayerManager> _playerManager;
    Ref<brimvale::Player> _player;
    bool _isGameStart = false;
    float _stageStartTime = 0;
};

} // namespace brimvale
