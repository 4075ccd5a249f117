#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "progression/tutorial/ITutorialStep.h"

// The components at the root of the tutorial's overlay templates.
namespace brimvale {

class Text;

/// An overlay that explains one step.
class ITutorialObject {
public:
    virtual ~ITutorialObject() = default;
    virtual void Initialize(ITutorialStep& step) = 0;
    virtual ITutorialStep* Step() const = 0;
    virtual Text& TMPDesc() const = 0;
};

/// An overlay that a tap dismisses.
class ITutorialTextCover {
public:
    virtual ~ITutorialTextCover() = default;
    virtual Button& NextButton() const = 0;
};

class TutorialObject : public Component, public ITutorialObject {
public:
    Ref<Text> tmpDesc;

    void Initialize(ITutorialStep& step) override { _step = step; }
    ITutorialStep* Step() const override { return _step.Get(); }
    Text& TMPDesc() const override { return *tmpDesc; }

private:
    Ref<ITutorialStep> _step;
};

/// An overlay with a pointer. The step puts goPoint on its target, then 70 units down goPoint's own y axis.
class TutorialButtonObject final : public TutorialObject {
public:
    Ref<SceneObject> goPoint;
};

/// A card of text.
class TutorialTextCoverObject final : public TutorialObject, public ITutorialTextCover {
public:
    Ref<Button> btnCover;

    Button& NextButton() const override { return *btnCover; }

private:
    void Created() override;
    void Destroyed() override;
    void OnClickCover();
};

} // namespace brimvale
