#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace brimvale {

class Character;
class ICharacterRegisterFunction;
struct RowWave;

/// Sends the enemies of one row of the wave table. Each of its start times begins an activation, which sends
/// bursts until its count is reached. One object serves every run.
class Wave {
public:
    /// The row must outlive the wave.
    explicit Wave(const RowWave& row);

    const RowWave& Row() const { return *_row; }

    /// It has nothing more to do in this run.
    bool IsFinished() const { return _isFinished; }
    bool IsActivate() const { return _isActivate; }

    /// On the stage clock, in seconds.
    float NextSpawnTime() const { return _nextSpawnTime; }
    void SetNextSpawnTime(float time) { _nextSpawnTime = time; }

    /// Draws the start times for a run. A row that cannot be played is logged, and gets none.
    void Initialize();
    void Dispose();

    void ProgressAndTimer(float currentTime);
    void Activate();
    void Disable();
    void ResetSpawnInfo();

    /// One burst.
    void OnSpawn();

    /// One enemy, at once or after a warning.
    void Spawn();
    Character& SpawnOnetime(Vec3 position) const;
    void SpawnDelayOnetime() const;

    /// Measured from the arena's centre, not from the player.
    Vec3 SpawnPosition() const;
    static std::unique_ptr<ICharacterRegisterFunction> GetFunction(std::string_view monsterType);
    void InitializeCharacter(Character& character) const;

private:
    bool IsPlayable() const;

    const RowWave* _row;
    bool _isFinished = false;
    bool _isActivate = false;
    float _nextSpawnTime = 0;
    std::vector<float> _speedCase;
    std::vector<int> _countCase;
    std::vector<int> _concurrency;
    std::vector<float> _spawnStartTimeList;
    int _spawnCount = 0;
    int _currentSpawnCount = 0;
};

} // namespace brimvale
