#pragma once

#include <string>
#include <vector>

namespace brimvale {

class SceneObject;

/// A component on a screen that tutorial steps can point at, once it is registered with the TutorialManager.
class ITutorialObjectAble {
public:
    virtual ~ITutorialObjectAble() = default;

    /// Null while there is nothing to point at.
    virtual SceneObject* TargetTransform() const = 0;

    /// The keys of the steps that mean this target.
    virtual const std::vector<std::string>& StepKey() const = 0;
};

} // namespace brimvale
