#pragma once

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "tables/ColumnEnums.h"

namespace brimvale {
class UiDifficultProgressNotice;
}

namespace brimvale::lobby {

/// Fills the parent with one group for each mode, of which only the chosen mode's is shown.
void PerMode(SceneObject& parent, std::string name,
             const std::function<void(SceneObject&, EDifficulty)>& build);

/// Fills the parent with a group that lasts while the mode is locked; null for a mode that is always open.
UiDifficultProgressNotice* WhileLocked(SceneObject& parent, std::string name, EDifficulty mode);

} // namespace brimvale::lobby
