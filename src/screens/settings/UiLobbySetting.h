#pragma once

#include <string>

#include "screens/widgets/SettingsPopup.h"

namespace brimvale {

class Button;
class Text;

/// The lobby's settings: sound and vibration, language, the account, and the legal and support pages.
class UiLobbySetting : public SettingsPopup {
public:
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

    Ref<SceneObject> goIsLogin;

    void UpdateUi() override;
    void OnClickLanguage();

private:
    void Created() override;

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
