#pragma once

#include <string>
#include <vector>

#include "popups/UiDepthPopup.h"

namespace brimvale {

class Button;
class Text;

/// The lobby's settings: sound and vibration, language, the account, and the legal and support pages.
class UiLobbySetting : public UiDepthPopup {
public:
    std::vector<Ref<Button>> btnClose;
    Ref<Button> btnLanguage;
    Ref<Button> btnSurport;
    Ref<Button> btnGoogleLogin;
    Ref<Button> btnTerms;
    Ref<Button> btnPrivacyPolicy;
    Ref<Button> btnCopyUid;
    Ref<Text> tmpLanguage;
    Ref<Text> tmpUid;

    // Wired, but hidden from players.
    Ref<Button> btnRollback;
    Ref<Button> btnBackup;

    Ref<Button> btnBgmMute;
    Ref<Button> btnSoundMute;
    Ref<Button> btnVibrateOff;
    Ref<SceneObject> goIsBgmMute;
    Ref<SceneObject> goIsSoundMute;
    Ref<SceneObject> goIsVibrateOff;
    Ref<SceneObject> goIsLogin;

    void UpdateUi();
    void OnClickLanguage();

private:
    void Created() override;
    void Enabled() override { UpdateUi(); }

    void OnClickBgmMute();
    void OnClickSoundMute();
    void OnClickVibrateOff();
    void OnClickLogin();
    void OnClickCopyUid();
    void OnClickTerms();
    void OnClickSupport();
    void OnClickBackup();
    void OnClickRollback();
    static void ClientReset();

    std::string _deviceId;
};

} // namespace brimvale
