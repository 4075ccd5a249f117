/*
 * Follows one press from the pointer going down to its release, as either a tap on a touchable or
 * a drag of the list around it. Dispatch runs Press, Hold and Release in that order, so a press
 * and release within one frame still work. Once a drag begins the touchable is let go, and no tap
 * follows.
 */
#include "engine/ui/PointerRouter.h"

#include <cmath>

#include "engine/base/Failure.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Input.h"
#include "engine/system/Screen.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Visible.h"

namespace brimvale {
namespace {

// In design units.
constexpr float kDragThreshold = 10;
constexpr float kWheelStep = 60;

ScrollList* ListAround(const Touchable* touchable) {
    return touchable ? touchable->Object().GetInParents<ScrollList>() : nullptr;
}

} // namespace

Touchable* PointerRouter::HitTest(Vec2 pixels) {
    Touchable* topmost = nullptr;
    ForEachVisible([&](const Visible& visible) {
        if (!visible.ShownRect().Contains(pixels) || visible.object.IsBeingDestroyed()) return;
        // Objects are visited in the order they are drawn, so the last hit is the topmost.
        if (auto* touchable = visible.object.Get<Touchable>()) topmost = touchable;
    });
    return topmost;
}

void PointerRouter::Dispatch() {
    if (AllEnabled().empty()) return;
    PointerRouter& router = *AllEnabled().front();
    const Vec2 at = Input::PointerPosition();

    Guarded([&] {
        if (Input::PointerWentDown()) router.Press(at);
        router.Hold(at);
        if (Input::PointerWentUp()) router.Release(at);

        if (ScrollList* list = Input::Wheel() != 0 ? ListAround(HitTest(at)) : nullptr) {
            // A wheel value of 1 takes an offset of 100 to 40.
            list->ScrollTo(list->Offset() - Input::Wheel() * kWheelStep);
        }
    });
}

// A router disabled during a press ends it without a tap, so nothing stays pressed or grabbed.
void PointerRouter::Disabled() {
    EndPress();
    Rostered::Disabled();
}

void PointerRouter::Press(Vec2 at) {
    _pressed = HitTest(at);
    _list = ListAround(_pressed.Get());
    _lastAt = at;
    _dragging = false;
    if (_list) _list->Grab();
    if (_pressed) _pressed->Pressed();
}

void PointerRouter::Hold(Vec2 at) {
    if (!_list) return;
    const float moved = (at.y - _lastAt.y) / Screen::Scale();
    // _lastAt stays at the press until the threshold is reached, so slow movement adds up. At
    // scale 2, 30 pixels are 15 units, which starts a drag and is passed on in full.
    if (!_dragging && std::abs(moved) < kDragThreshold) return;

    _dragging = true;
    if (const auto pressed = std::exchange(_pressed, nullptr)) pressed->Released();
    _list->Drag(moved);
    _lastAt = at;
}

void PointerRouter::Release(Vec2 at) {
    // The button has its full size again before the test, so a press at its edge still counts.
    const Ref<Touchable> pressed = EndPress();
    if (pressed && pressed == HitTest(at)) pressed->Tapped();
}

Ref<Touchable> PointerRouter::EndPress() {
    // The members are emptied as the press ends, so a second call does nothing.
    if (const auto list = std::exchange(_list, nullptr)) list->LetGo();
    if (_pressed) _pressed->Released();
    return std::exchange(_pressed, nullptr);
}

} // namespace brimvale
