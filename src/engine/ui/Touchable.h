#pragma once

#include "engine/scene/Component.h"

namespace brimvale {

/// Makes its object's rectangle take presses; the topmost one under the pointer gets them. By itself it only
/// swallows them, as a panel should. Graphics without one let presses through.
class Touchable : public Component {
public:
    virtual void Pressed() {}

    /// The press ended, or turned into a drag.
    virtual void Released() {}

    /// Follows Released when the pointer came up over the same object without dragging a list.
    virtual void Tapped() {}
};

} // namespace brimvale
