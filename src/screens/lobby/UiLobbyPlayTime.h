#pragma once

#include "popups/UiDepthPopup.h"

namespace brimvale {

class Button;
class LocalizeText;
class Text;

/// Shows the play-time reward that is due, and claims it.
class UiLobbyPlayTime : public UiDepthPopup {
public:
    Ref<Button> btnGetReward;
    Ref<Button> btnClose;
    Ref<LocalizeText> localizeRemainReward;
    Ref<SceneObject> goGem;
    Ref<SceneObject> goGold;
    Ref<Text> tmpDesc;

private:
    void Created() override;
    void Enabled() override;
    void OnClickGetReward();
};

} // namespace brimvale
