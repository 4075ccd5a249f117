/*
 * Lets a tap on a text card finish its step; the click does nothing when there is no step.
 */
#include "progression/tutorial/TutorialObject.h"

namespace brimvale {

void TutorialTextCoverObject::Created() {
    btnCover->onClick.Add(Bind<&TutorialTextCoverObject::OnClickCover>(*this));
}

void TutorialTextCoverObject::Destroyed() {
    btnCover->onClick.Remove(Bind<&TutorialTextCoverObject::OnClickCover>(*this));
}

void TutorialTextCoverObject::OnClickCover() {
    if (ITutorialStep* step = Step()) step->Deactivate();
}

} // namespace brimvale
