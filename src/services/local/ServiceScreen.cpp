/*
 * Destroys the screen on its close button or the back key. The key is taken even while the button
 * is not interactable, but then closes nothing.
 */
#include "services/local/ServiceScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/system/Input.h"
#include "engine/ui/Button.h"

namespace brimvale {

void ServiceScreen::Created() {
    btnClose->onClick.Add(Bind<&ServiceScreen::Close>(*this));
}

void ServiceScreen::Tick() {
    if (Input::TakeBack() && btnClose->IsInteractable()) Close();
}

void ServiceScreen::Close() {
    Object().Destroy();
}

} // namespace brimvale
