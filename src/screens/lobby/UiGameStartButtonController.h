#pragma once

#include "engine/scene/Component.h"

namespace brimvale {

class Text;

/// Shows the day's tickets on the start button in gem mode and the gold cost otherwise, and offers to remove
/// the advertisements while there are any.
class UiGameStartButtonController : public Component {
public:
    Ref<SceneObject> goGem;
    Ref<SceneObject> goNormal;
    Ref<SceneObject> goAdblockButton;
    Ref<Text> tmpRemainPlayTime;

private:
    void Created() override;
    void Started() override { UpdateUi(); }
    void UpdateUi();
};

} // namespace brimvale
