#pragma once

#include <string>

#include "gameplay/effects/EffectAnimationObject.h"

namespace brimvale {

/// Leaves a visual effect where its object is destroyed.
class OnDeadEffect : public Component {
public:
    /// Under "Prefab/Fx/".
    std::string path;

private:
    void Destroyed() override { EffectAnimationObject::ShowAt(path, Object()); }
};

} // namespace brimvale
