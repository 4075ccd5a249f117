#pragma once

#include "engine/scene/Component.h"

namespace brimvale {

class SceneObject;

/// Shows one of two looks, like a tab that is chosen or not. A button beside it decides when.
class Toggle : public Copyable<Toggle> {
public:
    Ref<SceneObject> onLook;
    Ref<SceneObject> offLook;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);

    void Relink(const CopyMap& copies) override;

private:
    void Created() override { SetIsOn(_isOn); }

    bool _isOn = false;
};

} // namespace brimvale
