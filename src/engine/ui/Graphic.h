#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

namespace brimvale {

class DrawList;

/// Something that a canvas draws in its object's rectangle.
class Graphic : public Component {
public:
    Color color = kWhite;

    virtual void Draw(DrawList& list, const Placement& placement, float opacity) const = 0;
};

} // namespace brimvale
