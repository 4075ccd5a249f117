#pragma once

#include "engine/base/Enum.h"

// The enumerations that table columns hold. Table files store a member's position, so new members go last.
namespace brimvale {

BRIMVALE_ENUM(EDifficulty, easy, normal, gem, very_hard)

BRIMVALE_ENUM(ESubDifficulty, level_1, level_2, level_3, level_4)

// These two list the same kinds in different orders: match them by name, never by value.
BRIMVALE_ENUM(EMissionType, None, PlayAttempt, SurviveTime, Consumgold, Consumgem, DeadAttempt)
BRIMVALE_ENUM(EAchieveType, None, DeadAttempt, SurviveTime, Consumgold, Consumgem, PlayAttempt)

BRIMVALE_ENUM(ETimePeriod, None, Daily, Weekly, Monthly, Yearly)

/// Six item effects, eight artifact effects, and four artifacts that enhance an item effect.
BRIMVALE_ENUM(EEffectFunction, Clock, Thunder, Shield, Magnetic, Heart, Bomb, ArtifactGoldRegenEffect,
              ArtifactMagneticRageUp, ArtifactFinishBonus, ArtifactStaminaMaxUp, ArtifactGoldSpawnUp,
              ArtifactItemSpawnUp, ArtifactSpeedUp, ArtifactStaminaRegenUp, ArtiShieldEnhancer,
              ArtiHeartEnhancer, ArtiMagneticEnhancer, ArtiSpeedItemEnhancer)

} // namespace brimvale
