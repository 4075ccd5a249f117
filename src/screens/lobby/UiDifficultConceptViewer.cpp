/*
 * Activates the one concept whose index equals the current mode's value and hides the others, at
 * the start and after each difficulty change.
 */
#include "screens/lobby/UiDifficultConceptViewer.h"

#include "engine/scene/SceneObject.h"
#include "screens/lobby/LobbyState.h"

namespace brimvale {

void UiDifficultConceptViewer::Created() {
    FollowDifficulty(Bind<&UiDifficultConceptViewer::UpdateUi>(*this));
}

void UiDifficultConceptViewer::UpdateUi() {
    const auto chosen = static_cast<std::size_t>(Modes().CurrentMainDifficulty());
    for (std::size_t i = 0; i < concepts.size(); ++i) concepts[i]->SetActive(i == chosen);
}

} // namespace brimvale
