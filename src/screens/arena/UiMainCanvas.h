#pragma once

#include "engine/scene/Component.h"

namespace brimvale {

class LocalizeText;
class PlayerManager;
class UiResult;
class UiStaminaViewer;

/// The arena's canvas: it shows the goal, draws the touch stick and opens the result screen.
class UiMainCanvas : public Component {
public:
    Ref<UiResult> uiResult;
    Ref<UiStaminaViewer> uiStaminaViewer;
    Ref<SceneObject> joystick;
    Ref<SceneObject> joystickBg;
    Ref<SceneObject> handle;
    Ref<LocalizeText> localizeMissionTime;

    void Initialize(PlayerManager& playerManager);
    void OnShowResult();

private:
    void Created() override;
    void Tick() override;
    void Destroyed() override;
};

} // namespace brimvale
