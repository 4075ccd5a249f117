/*
 * Tracks one press of the pointer and derives the steering from how far it has moved since. Update
 * records the press and its starting point; the other methods measure from there whenever they are
 * asked.
 */
#include "gameplay/run/InputController.h"

#include <algorithm>
#include <cmath>

#include "core/events/ObjectiveEvent.h"
#include "engine/system/Input.h"
#include "popups/UiDepthManager.h"

namespace brimvale {

namespace {

/// The stick reaches about 63 pixels.
constexpr float kReachSquared = 4000;

} // namespace

void InputController::Update() {
    if (Input::PointerWentDown()) {
        _isMouseDown = true;
        _inputMouseDown = Vec3(Input::PointerPosition(), 0);
        ObjectiveEvent<Vec2>::OnEvent(EObjectEvent::OnMouseDown, {Input::PointerPosition()});
    } else if (Input::PointerWentUp()) {
        _isMouseDown = false;
    } else if (Input::BackWentDown()) {
        UiDepthManager::OnBack();
    }
}

Vec3 InputController::InputMouseDrag() {
    // Unlike the steering, this is measured even when nothing is pressed.
    return (Vec3(Input::PointerPosition(), 0) - _inputMouseDown) * _mouseSensitivity;
}

Vec3 InputController::InputDistance() {
    const Vec3 drag = SteeringDrag();
    // Strength grows with the square of the drag: 30 pixels give 900 / 4000 = 0.225, and 64 or
    // more give 1.
    return Normalized(drag) * std::min(glm::dot(drag, drag) / kReachSquared, 1.0f);
}

Vec3 InputController::InputMouseDistance() {
    const Vec3 drag = SteeringDrag();
    // Comparing squares spares a root for drags within reach.
    return glm::dot(drag, drag) <= kReachSquared ? drag : Normalized(drag) * std::sqrt(kReachSquared);
}

Vec3 InputController::SteeringDrag() {
    // In UI mode the press is still tracked but steers nothing.
    return _isMouseDown && !_isUiMode ? InputMouseDrag() : Vec3(0);
}

} // namespace brimvale
