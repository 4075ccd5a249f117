/*
 * Turns touches into a visible press and a click, both of which a button that is not interactable
 * withholds, while a release restores the resting look regardless.
 */
#include "engine/ui/Button.h"

#include "engine/scene/CopyMap.h"
#include "engine/scene/SceneObject.h"

namespace brimvale {

void Button::SetInteractable(bool interactable) {
    constexpr float kDimmed = 0.6f;
    _interactable = interactable;
    if (face) face->SetOpacity(interactable ? 1 : kDimmed);
}

void Button::Tapped() {
    if (_interactable) onClick.Raise();
}

std::unique_ptr<Component> Button::Clone() const {
    auto copy = std::make_unique<Button>(*this);
    // Copying the members brought the listeners along, so they are dropped here.
    copy->onClick.Clear();
    return copy;
}

void Button::Relink(const CopyMap& copies) {
    copies.Relink(face);
}

void Button::ShowPress(bool pressed) {
    constexpr float kShrunk = 0.94f;
    if (face) {
        // Sets the whole local position, so the face must rest at zero.
        face->SetLocalPosition({0, pressed ? -kSinkDepth : 0, 0});
    } else if (transition == Transition::Shrink) {
        Object().SetLocalScale(Vec3(pressed ? kShrunk : 1));
    }
}

} // namespace brimvale
