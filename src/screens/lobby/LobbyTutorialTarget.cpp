/*
 * Registers a control with the tutorial manager while it exists, if it has any step keys. Its
 * target is the button's object, or null without a button.
 */
#include "screens/lobby/LobbyTutorialTarget.h"

#include "core/GameManager.h"
#include "engine/ui/Button.h"
#include "progression/tutorial/TutorialManager.h"

namespace brimvale {

SceneObject* LobbyTutorialTarget::TargetTransform() const {
    const Button* button = BtnForTutorial();
    return button ? &button->Object() : nullptr;
}

void LobbyTutorialTarget::Created() {
    if (!stepKey.empty()) GameManager::Instance().TutorialManager().AddTutorialObject(*this);
}

void LobbyTutorialTarget::Destroyed() {
    // At shutdown the game manager may already be gone.
    if (!stepKey.empty() && GameManager::HasInstance())
        GameManager::Instance().TutorialManager().RemoveTutorialObject(*this);
}

} // namespace brimvale
