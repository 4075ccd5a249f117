/*
 * Registers a screen object as a tutorial target when it is created, and may request a tutorial
 * once it has started.
 */
#include "progression/tutorial/TutorialAbleObject.h"

#include "core/GameManager.h"
#include "progression/tutorial/TutorialManager.h"

namespace brimvale {

void TutorialAbleObject::Created() {
    if (!targetTransform) targetTransform = Object();
    GameManager::Instance().TutorialManager().AddTutorialObject(*this);
}

void TutorialAbleObject::Started() {
    if (isTutorialActivate) GameManager::Instance().TutorialManager().RequestTutorial(tutorialKey);
}

void TutorialAbleObject::Destroyed() {
    // At shutdown the game manager may already be gone.
    if (GameManager::HasInstance()) GameManager::Instance().TutorialManager().RemoveTutorialObject(*this);
}

} // namespace brimvale
