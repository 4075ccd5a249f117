#pragma once

#include <functional>

#include "engine/ui/Placement.h"

namespace brimvale {

/// An active interface object, as it lies on the screen.
struct Visible {
    SceneObject& object;
    Placement placement;
    Rect clip;
    float opacity;
    int depth;

    /// The part of its rectangle that no mask or screen edge cuts off.
    Rect ShownRect() const { return placement.ScreenRect().Intersection(clip); }
};

/// Visits the active objects of all canvases in drawing order, bottom to top.
void ForEachVisible(const std::function<void(const Visible&)>& visit);

} // namespace brimvale
