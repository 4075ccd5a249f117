#pragma once

#include <cstdint>
#include <string>

#include "tables/ColumnEnums.h"
#include "tables/IRow.h"

// What a run is made of.
namespace brimvale {

/// One wave of enemies.
struct RowWave : IRow {
    std::string Key;
    std::string Path; // sprite of the enemies
    EDifficulty Mode{};
    std::string Name; // a label for designers, never shown
    std::string SpawnType;
    std::string MonsterType;
    std::string SpawnStartDelay;   // list of candidate start times, in seconds
    float SpawnRate = 0;           // chance in percent that a candidate is used
    std::string MonsterSpeedRange; // list of speeds to pick from
    std::string SpawnCountRange;   // list of counts to pick from
    std::string SpawnConcurrency;  // list of burst sizes to pick from
    float SpawnInterval = 0;       // seconds between bursts
    float MonsterLifeTime = 0;     // seconds
    bool IsShowWarning = false;

    BRIMVALE_FIELDS(RowWave, Key, Path, Mode, Name, SpawnType, MonsterType, SpawnStartDelay, SpawnRate,
                    MonsterSpeedRange, SpawnCountRange, SpawnConcurrency, SpawnInterval, MonsterLifeTime,
                    IsShowWarning)
};

/// One level of a difficulty mode.
struct RowMode : IRow {
    std::string Key;
    std::string Name;
    EDifficulty MainDifficult{};
    ESubDifficulty SubDifficult{};
    std::string NeedProduct; // item spent to start a run
    std::int64_t NeedProductCount = 0;
    float ProductRate = 0; // reward multiplier
    float MissionTime = 0; // seconds a run must last for its pickups to be paid out
    float GoldSpawnInterval = 0;
    int GoldAmount = 0;
    float ItemSpawnInterval = 0;
    float GemSpawnInterval = 0;
    int GemAmount = 0;

    BRIMVALE_FIELDS(RowMode, Key, Name, MainDifficult, SubDifficult, NeedProduct, NeedProductCount,
                    ProductRate, MissionTime, GoldSpawnInterval, GoldAmount, ItemSpawnInterval,
                    GemSpawnInterval, GemAmount)
};

/// One kind of item that drops during a run.
struct RowIngameItem : IRow {
    std::string Key;
    std::string Prefab; // template under Prefab/Object/Item/
    std::string Path;   // sprite
    EEffectFunction Effect{};
    bool IsEnabled = false;
    std::string Desc;

    BRIMVALE_FIELDS(RowIngameItem, Key, Prefab, Path, Effect, IsEnabled, Desc)
};

} // namespace brimvale
