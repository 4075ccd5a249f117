#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace brimvale {

/// Where an enemy of that spawn type appears, measured from the arena's centre. An unknown type gives the
/// centre itself.
Vec3 RandomEnemyPosition(std::string_view spawnType);

/// From the player to a new pickup, which may well lie outside the arena.
Vec3 RandomPickupOffset();

} // namespace brimvale
