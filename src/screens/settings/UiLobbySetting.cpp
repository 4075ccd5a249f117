#include "screens/settings/UiLobbySetting.h"

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "core/sound/SettingInfo.h"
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
namespace {

SettingInfo& Setting() {
    return GameManager::Instance().Setting();
}

} // namespace

void UiLobbySetting::Created() {
    _deviceId = Device::Id();
    ObjectiveEvent<Country>::AddEvent(EObjectEvent::OnChangeCountryLanguage,
                                      Bind<&UiLobbySetting::UpdateUi>(*this));
    ObjectiveEvent<SettingInfo>::AddEvent(EObjectEvent::OnUpdateSetting,
                                          Bind<&UiLobbySetting::UpdateUi>(*this));

    for (const Ref<Button>& button : btnClose) button->onClick.Add(Bind<&UiLobbySetting::Close>(*this));
    btnLanguage->onClick.Add(Bind<&UiLobbySetting::OnClickLanguage>(*this));
    btnBgmMute->onClick.Add(Bind<&UiLobbySetting::OnClickBgmMute>(*this));
    btnSoundMute->onClick.Add(Bind<&UiLobbySetting::OnClickSoundMute>(*this));
    btnVibrateOff->onClick.Add(Bind<&UiLobbySetting::OnClickVibrateOff>(*this));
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
    tmpLanguage->text = LocalizeManager::GetLocalize(EnumName(LocalizeManager::Country()));
    goIsBgmMute->SetActive(Setting().BgmMute());
    goIsSoundMute->SetActive(Setting().SoundMute());
    goIsVibrateOff->SetActive(Setting().VibrateOff());
    const LogInManager* logIn = LogInManager::Instance();
    goIsLogin->SetActive(logIn && logIn->IsLogin());
}

void UiLobbySetting::OnClickLanguage() {
    UiDepthManager::ShowPopup("LobbyPopupLanguage");
}

void UiLobbySetting::OnClickBgmMute() {
    Setting().SetBgmMute(!Setting().BgmMute());
}

void UiLobbySetting::OnClickSoundMute() {
    Setting().SetSoundMute(!Setting().SoundMute());
}

void UiLobbySetting::OnClickVibrateOff() {
    Setting().SetVibrateOff(!Setting().VibrateOff());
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
    UiDepthManager::ShowPopup<UiLobbySelect>("LobbyPopupCommon")
        .SetCallback(ETextKey::RollbackDesc, &ClientReset);
}

void UiLobbySetting::ClientReset() {
    GameManager::Instance().UserDataManager().ClientReset();
}

} // namespace brimvale
