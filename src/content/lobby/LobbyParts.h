#pragma once

#include "content/theme/Buttons.h"

// The pieces of the lobby. Each adds itself to the parent, over what is already there.
namespace brimvale::lobby {

/// Each mode's landscape with the hero on its stage, veiled while the mode is locked.
void Scenery(SceneObject& canvas);

/// Gold, gems and the settings button.
void TopBar(SceneObject& column);

/// The arena's name over the rank and the last run.
void Title(SceneObject& column);

/// The mode selector, the levels and the start button.
void RunControls(SceneObject& column, SceneObject& goAdblockButton);

/// The play-time gift, the pass and the offer to remove advertisements, which it returns.
SceneObject& SideButtons(SceneObject& column);

/// Shop, skins, artifacts and quests.
void BottomBar(SceneObject& canvas);

void BuildPlayTimePopup(SceneObject& root);
void BuildTouchSparkle(SceneObject& root);

} // namespace brimvale::lobby
