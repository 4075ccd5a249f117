#pragma once

#include "engine/scene/Component.h"

namespace brimvale {

class ParticleEffect;

/// The burst under a touch. Its object goes when the particles have.
class MouseDownEffect : public Component {
public:
    /// If absent, the first among the object's children.
    Ref<ParticleEffect> particle;

private:
    void Created() override;
    void Tick() override;
};

} // namespace brimvale
