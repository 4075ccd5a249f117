/*
 * Fills the screen from one answer: no standings bring up the unavailable notice alone, an empty
 * list the empty notice, and entries go to addRow in the order given.
 */
#include "services/local/LeaderboardScreen.h"

#include "engine/scene/SceneObject.h"

namespace brimvale {

void LeaderboardScreen::Show(const std::optional<std::vector<LeaderboardEntry>>& standings,
                             const std::string& ownId) {
    goUnavailable->SetActive(!standings);
    if (!standings) return;

    goEmpty->SetActive(standings->empty());
    for (const LeaderboardEntry& entry : *standings) addRow(entry, entry.playerId == ownId);
}

} // namespace brimvale
