#pragma once

#include "engine/scene/Component.h"

namespace brimvale {

class Button;

/// A button with two faces, of which it shows one.
class UiButton : public Component {
public:
    Ref<SceneObject> activate;
    Ref<SceneObject> deactivate;

    /// The button on the same object.
    class Button& Button() const;

    bool IsActivate() const { return _isActivate; }
    void SetActivate(bool on);
    void UpdateUi();

private:
    void Created() override;
    void Enabled() override { UpdateUi(); }

    bool _isActivate = false;
};

} // namespace brimvale
