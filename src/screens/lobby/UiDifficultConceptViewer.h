#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brimvale {

/// Shows the artwork of the chosen mode.
class UiDifficultConceptViewer : public Component {
public:
    /// One for each mode, by the value of its EDifficulty.
    std::vector<Ref<SceneObject>> concepts;

private:
    void Created() override;
    void Started() override { UpdateUi(); }
    void UpdateUi();
};

} // namespace brimvale
