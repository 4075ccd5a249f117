#pragma once

#include "services/AdService.h"

namespace brimvale {

class SceneObject;

/// Over every canvas of the game, the tutorial's included.
inline constexpr int kServiceSortOrder = 1000;

void BuildAdCard(SceneObject& root, AdFormat format);
void BuildLeaderboard(SceneObject& root);

} // namespace brimvale
