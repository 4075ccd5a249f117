/*
 * Asks the game manager for the chosen difficulty on each call, so a new choice shows at once, and
 * throws if there is none.
 */
#include "gameplay/run/CurrentMode.h"

#include <stdexcept>

#include "core/GameManager.h"
#include "progression/difficulty/GameDifficultModeManager.h"

namespace brimvale {

const RowMode& CurrentMode() {
    const DifficultInfo* level = GameManager::Instance().GameDifficultModeManager().GetCurrentDifficult();
    if (!level) throw std::runtime_error("the chosen level has no row in the mode table");
    return level->Row();
}

} // namespace brimvale
