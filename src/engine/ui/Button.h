#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Touchable.h"

namespace brimvale {

class SceneObject;

/// Calls its listeners when tapped.
class Button : public Touchable {
public:
    /// Whether a button without a face shows a press, by becoming a little smaller.
    enum class Transition { None, Shrink };

    static constexpr float kSinkDepth = 4;

    Signal<> onClick;
    Transition transition = Transition::Shrink;

    /// Sinks onto the lip while pressed, and dims while the button cannot be used.
    Ref<SceneObject> face;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    void Pressed() override { ShowPress(_interactable); }
    void Released() override { ShowPress(false); }
    void Tapped() override;

    /// The copy has no listeners.
    std::unique_ptr<Component> Clone() const override;
    void Relink(const CopyMap& copies) override;

private:
    void ShowPress(bool pressed);

    bool _interactable = true;
};

} // namespace brimvale
