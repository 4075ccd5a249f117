#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "popups/IDepthUi.h"

namespace brimvale {

class Button;

/// What the settings of the lobby and of the arena share: the close buttons and the three switches, each with
/// a mark that shows while it is off.
class SettingsPopup : public Component, public IDepthUi {
public:
    std::vector<Ref<Button>> btnClose;
    Ref<Button> btnBgmMute;
    Ref<Button> btnSoundMute;
    Ref<Button> btnVibrateOff;
    Ref<SceneObject> goIsBgmMute;
    Ref<SceneObject> goIsSoundMute;
    Ref<SceneObject> goIsVibrateOff;

    /// Runs when it is shown, and whenever a setting or the language changes.
    virtual void UpdateUi();
    void Close() override;

    void OnClickBgmMute();
    void OnClickSoundMute();
    void OnClickVibrateOff();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void Enabled() override { UpdateUi(); }
};

} // namespace brimvale
