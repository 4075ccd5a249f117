#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace brimvale {

/// Holds a visual effect for a while, then destroys itself with it.
class EffectAnimationObject : public Component {
public:
    /// Shows the template "Prefab/Fx/" + effectPath for so many seconds. The caller places the holder.
    static EffectAnimationObject& Show(std::string_view effectPath, float timer);

    /// Shows a one-off effect at a place, for long enough that it plays out.
    static void ShowAt(std::string_view effectPath, const SceneObject& place);

    void SetTimer(float lifeTime);
    float TimeLeft() const { return _lifeTime - _currentProgressTime; }

private:
    void Tick() override;

    float _lifeTime = 10;
    float _currentProgressTime = 0;
};

} // namespace brimvale
