/*
 * Gives its object a button without a transition effect, whose click calls Close, as does a click
 * on btn when there is one.
 */
#include "popups/DepthUi.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace brimvale {

void DepthUi::Created() {
    _default = Object().Add<Button>();
    _default->transition = Button::Transition::None;
    _default->onClick.Add(Bind<&DepthUi::Close>(*this));
    if (btn) btn->onClick.Add(Bind<&DepthUi::Close>(*this));
}

} // namespace brimvale
