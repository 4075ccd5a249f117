/*
 * Adds language, account, support and legal entries to the shared settings popup. Clicks are
 * passed on to the managers, other popups or the device, while UpdateUi reads the language and
 * login state afresh on each call.
 */
#include "screens/settings/UiLobbySetting.h"

#include "core/GameManager.h"
#include "engine/system/Device.h"
#include "engine/system/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeManager.h"
#include "online/LogInManager.h"
#include "popups/UiDepthManager.h"
#include "popups/UiLobbySelect.h"
#include "popups/UiSystemTextPopup.h"
#include "saves/UserDataManager.h"

namespace brimvale {

void UiLobbySetting::Created() {
    // Read once and kept, so that the id on display and the one copied to the clipboard are the
    // same string.
    _deviceId = Device::Id();
    // The base wires the close buttons and switches and subscribes UpdateUi to the setting and
    // language events. UpdateUi is virtual, so those events reach the override below.
    SettingsPopup::Created();
    btnLanguage->onClick.Add(Bind<&UiLobbySetting::OnClickLanguage>(*this));
    btnGoogleLogin->onClick.Add(Bind<&UiLobbySetting::OnClickLogin>(*this));
    btnRollback->onClick.Add(Bind<&UiLobbySetting::OnClickRollback>(*this));
    btnBackup->onClick.Add(Bind<&UiLobbySetting::OnClickBackup>(*this));
    btnSurport->onClick.Add(Bind<&UiLobbySetting::OnClickSupport>(*this));
    // One page holds both the terms and the privacy policy.
    btnTerms->onClick.Add(Bind<&UiLobbySetting::OnClickTerms>(*this));
    btnPrivacyPolicy->onClick.Add(Bind<&UiLobbySetting::OnClickTerms>(*this));
    btnCopyUid->onClick.Add(Bind<&UiLobbySetting::OnClickCopyUid>(*this));

    btnRollback->Object().SetActive(false);
    btnBackup->Object().SetActive(false);
    tmpUid->text = _deviceId;
}

void UiLobbySetting::UpdateUi() {
    // The enumerator's name serves as the text key, so each language needs a text under that name.
    tmpLanguage->text = LocalizeManager::GetLocalize(EnumName(LocalizeManager::Country()));
    SettingsPopup::UpdateUi();
    // Without a login manager the mark is hidden, just as for a player who is not logged in.
    const LogInManager* logIn = LogInManager::Instance();
    goIsLogin->SetActive(logIn && logIn->IsLogin());
}

void UiLobbySetting::OnClickLanguage() {
    UiDepthManager::ShowPopup("LobbyPopupLanguage");
}

void UiLobbySetting::OnClickLogin() {
    if (LogInManager* logIn = LogInManager::Instance()) logIn->Login();
}

void UiLobbySetting::OnClickCopyUid() {
    UiSystemTextPopup::ShowPopup(UiSystemTextPopup::kNotice, ETextKey::COPY_ID);
    Device::SetClipboard(_deviceId);
}

void UiLobbySetting::OnClickTerms() {
    Device::OpenPage(Settings::Text("termsUrl"));
}

void UiLobbySetting::OnClickSupport() {
    Device::OpenPage(Settings::Text("supportUrl"));
}

void UiLobbySetting::OnClickBackup() {
    GameManager::Instance().UserDataManager().SaveToServerData(true, nullptr);
}

void UiLobbySetting::OnClickRollback() {
    // The reset is not run here but handed to the popup as a callback. ClientReset is static, so
    // calling it does not need this screen to be alive.
    UiDepthManager::ShowPopup<UiLobbySelect>("LobbyPopupCommon")
        .SetCallback(ETextKey::RollbackDesc, &ClientReset);
}

void UiLobbySetting::ClientReset() {
    GameManager::Instance().UserDataManager().ClientReset();
}

} // namespace brimvale
