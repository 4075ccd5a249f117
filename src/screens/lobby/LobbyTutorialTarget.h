#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "progression/tutorial/ITutorialButtonAble.h"
#include "progression/tutorial/ITutorialObjectAble.h"

namespace brimvale {

/// A lobby control whose button the tutorial can point at, for as long as the control exists.
class LobbyTutorialTarget : public Component, public ITutorialObjectAble, public ITutorialButtonAble {
public:
    /// Empty keeps it out of the tutorial.
    std::vector<std::string> stepKey;

    SceneObject* TargetTransform() const override;
    const std::vector<std::string>& StepKey() const override { return stepKey; }

protected:
    void Created() override;

private:
    void Destroyed() override;
};

} // namespace brimvale
