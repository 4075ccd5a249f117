#pragma once

#include <cstdint>
#include <string>

#include "tables/ColumnEnums.h"
#include "tables/IRow.h"

// What the player collects between runs.
namespace brimvale {

/// One playable skin.
struct RowAvatar : IRow {
    std::string Key;
    std::string Path;     // sprite in the arena
    std::string Thumnail; // sprite in the lobby
    float StaminaMax = 0;
    float StaminaRegen = 0; // per second
    float Speed = 0;
    float MagneticRange = 0;
    std::string BuffKey;
    std::string Product; // item that pays for the skin
    std::int64_t Price = 0;
    std::string Name;
    std::string Desc;
    int DisplaySpeed = 0; // the ratings on the skin screen
    int DisplayStamina = 0;

    BRIMVALE_FIELDS(RowAvatar, Key, Path, Thumnail, StaminaMax, StaminaRegen, Speed, MagneticRange, BuffKey,
                    Product, Price, Name, Desc, DisplaySpeed, DisplayStamina)
};

/// One artifact.
struct RowArtifact : IRow {
    std::string Key;
    std::string Name;
    std::string Desc;
    std::string Image;
    EEffectFunction Effect{};
    float DefalutValue = 0;    // at level 0
    float GrowthRateValue = 0; // added per level
    std::int64_t MaxLevel = 0;

    BRIMVALE_FIELDS(RowArtifact, Key, Name, Desc, Image, Effect, DefalutValue, GrowthRateValue, MaxLevel)
};

} // namespace brimvale
