/*
 * Shows one of two objects according to a flag. A click redraws but does not flip the flag, so the
 * owner has to call SetActivate.
 */
#include "screens/widgets/UiButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace brimvale {

Button& UiButton::Button() const {
    // The word class is needed because the plain name Button means this method inside UiButton.
    return Object().Require<class Button>();
}

void UiButton::SetActivate(bool on) {
    _isActivate = on;
    UpdateUi();
}

void UiButton::UpdateUi() {
    activate->SetActive(_isActivate);
    deactivate->SetActive(!_isActivate);
}

void UiButton::Created() {
    Button().onClick.Add(Bind<&UiButton::UpdateUi>(*this));
}

} // namespace brimvale
