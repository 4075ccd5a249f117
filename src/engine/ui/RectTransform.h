#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace brimvale {

/// Places an interface object in its parent's rectangle, in design units with y up. Anchors and pivot run
/// from (0, 0), bottom left, to (1, 1), top right.
class RectTransform : public Copyable<RectTransform> {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};

    /// From the anchors to the pivot.
    Vec2 position{0};

    /// Added to the span between the anchors; with both on one point, simply the size.
    Vec2 size{0};
};

} // namespace brimvale
