/*
 * Scrolls by writing the content's y position, which is itself the offset, so no second copy of it
 * can drift. Drag, Reveal and the glide all move through ScrollTo, which clamps to 0..MaxOffset.
 * Drag also adds up the units of a frame, and Tick turns that sum into a speed while the list is
 * held and lets the speed die away after LetGo.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Placement.h"

namespace brimvale {

float ScrollList::MaxOffset() const {
    return std::max(0.0f, content->size.y - PlacementOf(Object()).rect.Size().y);
}

void ScrollList::ScrollTo(float offset) {
    content->position.y = std::clamp(offset, 0.0f, MaxOffset());
}

void ScrollList::Reveal(const SceneObject& object) {
    const Placement view = PlacementOf(Object());
    const Rect target = PlacementOf(object).ScreenRect();
    // The offset grows as the content moves up, so a target reaching 30 units under the view adds
    // 30, and one sticking out 30 above it takes 30 away.
    const float below = view.rect.min.y - view.ToLocal(target.min).y;
    const float above = view.ToLocal(target.max).y - view.rect.max.y;
    _velocity = 0;
    ScrollTo(Offset() + std::max(below, 0.0f) - std::max(above, 0.0f));
}

void ScrollList::Grab() {
    _held = true;
    _velocity = 0;
}

void ScrollList::Drag(float units) {
    _draggedThisFrame += units;
    ScrollTo(Offset() + units);
}

void ScrollList::Tick() {
    Glide();
    if (thumb) PlaceThumb();
}

void ScrollList::PlaceThumb() const {
    const float hidden = MaxOffset();
    thumb->Object().SetActive(hidden > 0);
    if (hidden <= 0) return;
    // With content of 900, a view of 600 and an offset of 150, the anchors run from 150/900 to
    // 750/900, a span of 600/900.
    thumb->anchorMax.y = 1 - Offset() / content->size.y;
    thumb->anchorMin.y = (hidden - Offset()) / content->size.y;
}

void ScrollList::Glide() {
    constexpr float kGrip = 20;    // per second: how fast the glide takes on the finger's speed
    constexpr float kFriction = 5; // per second
    const float delta = Time::RealDelta();
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (delta <= 0) return;

    if (_held) {
        _velocity = std::lerp(dragged / delta, _velocity, std::exp(-kGrip * delta));
    } else if (Offset() != 0 || _velocity != 0) {
        _velocity = std::abs(_velocity) < 5 ? 0 : _velocity * std::exp(-kFriction * delta);
        // Also when at rest, since the content may have become shorter.
        ScrollTo(Offset() + _velocity * delta);
    }
}

} // namespace brimvale
