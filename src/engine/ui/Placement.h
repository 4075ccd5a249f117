#pragma once

#include "engine/base/Math.h"

namespace brimvale {

/// Where an interface object lies: its rectangle in its own space, whose origin is its pivot, and where that
/// space is on the screen.
struct Placement {
    Rect rect;
    Vec2 origin{0};
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    Vec2 ToScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }

    /// Zero when the object is scaled to nothing.
    Vec2 ToLocal(Vec2 screen) const;

    /// The smallest screen rectangle around it.
    Rect ScreenRect() const;
};

class SceneObject;

/// An object without a RectTransform fills its parent, and the top one fills the screen.
Placement PlaceWithin(const SceneObject& object, const Placement& parent);
Placement PlacementOf(const SceneObject& object);

/// All of the screen, in design units around its centre.
Placement ScreenPlacement();

/// Where the object's pivot is, in pixels.
Vec2 ScreenPositionOf(const SceneObject& object);
void SetScreenPosition(SceneObject& object, Vec2 pixels);

} // namespace brimvale
