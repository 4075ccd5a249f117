#pragma once

#include <memory>
#include <string_view>

#include "progression/tutorial/TutorialStep.h"

namespace brimvale {

class Button;

/// The step that a row's `Command` names; null for any other.
std::unique_ptr<TutorialStep> CreateTutorialStep(std::string_view command);

/// A card of text, dismissed by a tap.
class TutorialTextCover final : public TutorialStep {
public:
    void Activate() override;
};

/// Points at something, until the player presses the overlay's own button.
class TutorialHighlightTarget final : public TutorialStep {
public:
    void Activate() override;
    void Deactivate() override;

private:
    /// The overlay's continue button.
    Ref<Button> _targetButton;
};

/// Has the player press a real button, through a copy of it that lies above the overlay.
class TutorialHighlight final : public TutorialStep {
public:
    void Activate() override;
    void Deactivate() override;

    /// Null unless the step is shown.
    Button* Clone() const { return _clone.Get(); }

private:
    void OnClickClone();

    Ref<Button> _clone;
    Ref<Button> _targetButton;
};

} // namespace brimvale
