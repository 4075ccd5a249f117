#pragma once

#include <limits>

#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Component.h"

namespace brimvale {

/// How something flat lies in the world. The object's scale applies to all three.
enum class Facing {
    /// Upright toward the camera, and mirrored while the object's x axis points to -x.
    Camera,
    /// On the ground, squashed by the tilt, with its x along the object's x axis.
    Ground,
    /// In the object's own xy plane.
    Own,
};

/// Something that the camera draws at its object's position.
class WorldDrawable : public Component {
public:
    /// Lower is drawn first. Within one order the farthest comes first, and whatever is additive last.
    int order = 0;

    virtual void Draw(DrawList& list, const WorldView& view, float opacity) const = 0;

    /// How far it draws from its object, before scaling; it is skipped when all of that is off the screen.
    virtual float Reach() const { return std::numeric_limits<float>::infinity(); }

    virtual bool IsAdditive() const { return false; }

protected:
    /// The surface through the object's position, in world units.
    Surface SurfaceFor(Facing facing, const WorldView& view) const;
};

} // namespace brimvale
