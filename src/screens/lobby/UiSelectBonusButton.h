#pragma once

#include "engine/scene/Component.h"

namespace brimvale {

class Button;
class DifficultInfo;
class LocalizeText;

/// Chooses one level of the current mode. It hides while the mode has no such level.
class UiSelectBonusButton : public Component {
public:
    /// The level that it stands for, from 0.
    int Number = 0;
    Ref<SceneObject> goSelected;
    Ref<LocalizeText> localizeMissionTime;
    Ref<Button> btnSelect;

    void UpdateUi();

private:
    void Created() override;
    void Started() override { UpdateUi(); }
    void OnClickSelect();
    const DifficultInfo* Level() const;
};

} // namespace brimvale
