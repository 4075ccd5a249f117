/*
 * Turns one wave row into enemies on the stage clock. Initialize draws the start times, and
 * ProgressAndTimer, given the current time on each tick, takes them from the front: Activate picks
 * a count, OnSpawn sends bursts until it is reached, and the wave finishes when no start time is
 * left. Spawn makes an enemy directly or through a warning marker that leads to SpawnOnetime
 * later. Initialize appends to the start times, so Dispose must empty them between runs.
 */
#include "gameplay/spawning/Wave.h"

#include <algorithm>

#include "core/events/ObjectiveEvent.h"
#include "core/sound/SoundManager.h"
#include "core/utility/ParseUtility.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "engine/system/Random.h"
#include "gameplay/patterns/BulletLineAttack.h"
#include "gameplay/patterns/BulletStraight.h"
#include "gameplay/patterns/ChasePatterns.h"
#include "gameplay/spawning/Placement.h"
#include "gameplay/spawning/TimedActionObject.h"
#include "gameplay/units/Character.h"
#include "tables/rows/RunRows.h"

namespace brimvale {

namespace {

constexpr float kWarningSeconds = 1;

/// A cell that cannot be read is logged, and counts as empty.
template <class List>
List ParseCell(List (*parse)(std::string_view), const RowWave& row, const std::string& cell) {
    // Only std::invalid_argument is caught. An empty list of speeds, counts or burst sizes then
    // makes IsPlayable refuse the row.
    try {
        return parse(cell);
    } catch (const std::invalid_argument& failure) {
        Log::Error("Wave {}: {}", row.Key, failure.what());
        return {};
    }
}

} // namespace

Wave::Wave(const RowWave& row)
    : _row(&row),
      _speedCase(ParseCell(ParseUtility::ToFloatArray, row, row.MonsterSpeedRange)),
      _countCase(ParseCell(ParseUtility::ToIntArray, row, row.SpawnCountRange)),
      _concurrency(ParseCell(ParseUtility::ToIntArray, row, row.SpawnConcurrency)) {}

bool Wave::IsPlayable() const {
    // The emptiness checks must come first, since std::ranges::min is undefined on an empty list.
    return !_speedCase.empty() && !_countCase.empty() && !_concurrency.empty() &&
           std::ranges::min(_concurrency) >= 0 && Unit::HasSkin(_row->Path);
}

void Wave::Initialize() {
    _nextSpawnTime = 0;
    _isFinished = false;
    if (!IsPlayable()) {
        Log::Error("Wave {} is left out: it needs a model, a speed, a count and burst sizes of 0 or more",
                   _row->Key);
        return;
    }
    for (const float time : ParseCell(ParseUtility::ToFloatArray, *_row, _row->SpawnStartDelay)) {
        // Each time is drawn separately: a SpawnRate of 25 keeps about a quarter of them, and 0
        // keeps none.
        if (_row->SpawnRate > Random::Range(0.0f, 100.0f)) _spawnStartTimeList.push_back(time);
    }
}

void Wave::Dispose() {
    _spawnStartTimeList.clear();
    ResetSpawnInfo();
}

void Wave::ProgressAndTimer(float currentTime) {
    if (_isFinished) return;

    if (_currentSpawnCount < _spawnCount) {
        if (_isActivate && currentTime > _nextSpawnTime) {
            // Counted from now, not from the moment that was due, so a late frame shifts the later
            // bursts instead of bunching them.
            _nextSpawnTime = currentTime + _row->SpawnInterval;
            OnSpawn();
            SoundManager::ActiveSound("MON_TINY");
        }
    } else if (_spawnStartTimeList.empty()) {
        _isFinished = true;
    } else if (currentTime > _spawnStartTimeList.front()) {
        // Times are taken in table order, without sorting: in a list of 10 and 5, the 5 waits
        // behind the 10.
        _spawnStartTimeList.erase(_spawnStartTimeList.begin());
        Activate();
    } else {
        Disable();
    }
}

void Wave::Activate() {
    _isActivate = true;
    _spawnCount = Random::Pick(_countCase);
}

void Wave::Disable() {
    _isActivate = false;
    ResetSpawnInfo();
}

void Wave::ResetSpawnInfo() {
    _spawnCount = 0;
    _currentSpawnCount = 0;
}

void Wave::OnSpawn() {
    // The count is checked between bursts, not within one: a count of 5 with bursts of 3 sends 6
    // enemies.
    for (int left = Random::Pick(_concurrency); left > 0; --left) Spawn();
}

void Wave::Spawn() {
    if (_row->IsShowWarning) {
        SpawnDelayOnetime();
    } else {
        SpawnOnetime(SpawnPosition());
    }
    // With a warning, the enemy is counted when its marker appears, not when it arrives.
    ++_currentSpawnCount;
}

Vec3 Wave::SpawnPosition() const {
    return RandomEnemyPosition(_row->SpawnType);
}

void Wave::SpawnDelayOnetime() const {
    SceneObject& marker = Instantiate("Prefab/Object/SpawnWarning");
    // The position is drawn once and captured, so that the enemy arrives where its marker stands.
    // The callback also holds this wave, which must still exist when it runs.
    const Vec3 position = SpawnPosition();
    marker.SetPosition(position);
    marker.Require<TimedActionObject>().StartTimer([this, position] { SpawnOnetime(position); },
                                                   kWarningSeconds);
}

Character& Wave::SpawnOnetime(Vec3 position) const {
    auto& enemy = Instantiate("Prefab/Object/Unit/Enemy").Require<Character>();
    enemy.SetSkin(_row->Path);
    enemy.SetTeam(ETeam::Second);
    enemy.Object().SetPosition(position);
    ICharacterRegisterFunction& pattern = enemy.AddFunction(GetFunction(_row->MonsterType));
    // This clears the stats and then sets the speed, so it comes before Start, where the pattern
    // would otherwise find no speed yet.
    InitializeCharacter(enemy);
    pattern.Start();
    if (auto* mortal = dynamic_cast<ILifeTimeAble*>(&enemy)) mortal->SetLifeTime(_row->MonsterLifeTime);
    return enemy;
}

std::unique_ptr<ICharacterRegisterFunction> Wave::GetFunction(std::string_view monsterType) {
    if (monsterType == "line") return std::make_unique<BulletLineAttack>();
    if (monsterType == "drop") return std::make_unique<BulletFallingTracer>();
    if (monsterType == "pulseChase" || monsterType == "pattern3")
        return std::make_unique<BulletPulseChasePattern>();
    if (monsterType == "BulletTrakingStraight" || monsterType == "irregular") {
        return std::make_unique<BulletTrakingStraight>();
    }
    // An unknown type is not an error: it gets the straight pattern.
    return std::make_unique<BulletStraight>();
}

void Wave::InitializeCharacter(Character& character) const {
    character.Initialize();
    character.Stat().AddBase(EStat::Speed, Random::Pick(_speedCase) * Unit::_defalutSpeedCorrectionFactor);
    ObjectiveEvent<Character>::OnEvent(EObjectEvent::OnEnemyCreate, {&character});
}

} // namespace brimvale
