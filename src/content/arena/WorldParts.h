#pragma once

#include <string_view>

#include "engine/graphics/SpriteRenderer.h"
#include "tables/ColumnEnums.h"

// What the arena's builders share.
namespace brimvale::arena {

/// Design units on the screen for each world unit, which is also how the art is measured.
inline constexpr float kUnitsPerWorldUnit = 13.5f;

enum Layer { kPlayerLayer = 1, kEnemyLayer };

/// Bottom to top. Whatever kills is drawn over whatever does not, so that nothing can hide it.
enum Order { kGround, kScenery, kGlows, kMarks, kPickups, kLines, kUnits, kEffects };

/// Shows a sprite at the object's position; the width is in world units.
SpriteRenderer& Show(SceneObject& object, std::string_view sprite, float width, Order order);

/// A soft light beneath the units.
SpriteRenderer& Glow(SceneObject& object, Color color, float width);

void RegisterUnits();
void RegisterPickups();
void RegisterEffects();
void RegisterPause();

SceneObject& BuildMap(SceneObject& parent, EDifficulty mode);

} // namespace brimvale::arena
