#pragma once

#include "engine/ui/Graphic.h"

namespace brimvale {

/// Shows its object's ParticleEffect in the interface, around the object's pivot and tinted by its colour.
class UiParticles : public Copyable<UiParticles, Graphic> {
public:
    void Draw(DrawList& list, const Placement& placement, float opacity) const override;
};

} // namespace brimvale
