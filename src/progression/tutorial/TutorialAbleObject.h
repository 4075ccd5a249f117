#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "progression/tutorial/ITutorialButtonAble.h"
#include "progression/tutorial/ITutorialObjectAble.h"

namespace brimvale {

/// Makes any object of a screen a tutorial target, and can ask for a tutorial when it first appears.
class TutorialAbleObject final : public Component, public ITutorialObjectAble, public ITutorialButtonAble {
public:
    Ref<SceneObject> targetTransform; // its own object unless set
    Ref<Button> btnTarget;
    std::vector<std::string> stepKeys;
    bool isTutorialActivate = false;
    std::string tutorialKey;

    SceneObject* TargetTransform() const override { return targetTransform.Get(); }
    const std::vector<std::string>& StepKey() const override { return stepKeys; }
    Button* BtnForTutorial() const override { return btnTarget.Get(); }

private:
    void Created() override;
    void Started() override;
    void Destroyed() override;
};

} // namespace brimvale
