#include "screens/arena/UiIngameSetting.h"

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "core/sound/SettingInfo.h"
#include "engine/ui/Button.h"
#include "gameplay/run/TimeConroller.h"
#include "localization/Country.h"

namespace brimvale {

void UiIngameSetting::Created() {
    SettingsPopup::Created();
    btnGiveUp->onClick.Add(Bind<&UiIngameSetting::OnClickGiveUp>(*this));
    GameManager::Instance().TimeConroller().Request(*this, 0);
}

void UiIngameSetting::Destroyed() {
    GameManager::Instance().TimeConroller().CancleRequest(*this);
    ObjectiveEvent<Country>::RemoveEvent(EObjectEvent::OnChangeCountryLanguage,
                                         Bind<&SettingsPopup::UpdateUi>(*this));
    ObjectiveEvent<SettingInfo>::RemoveEvent(EObjectEvent::OnUpdateSetting,
                                             Bind<&SettingsPopup::UpdateUi>(*this));
    for (const auto& button : btnClose) button->onClick.Remove(Bind<&SettingsPopup::Close>(*this));
    btnBgmMute->onClick.Remove(Bind<&SettingsPopup::OnClickBgmMute>(*this));
    btnSoundMute->onClick.Remove(Bind<&SettingsPopup::OnClickSoundMute>(*this));
    btnVibrateOff->onClick.Remove(Bind<&SettingsPopup::OnClickVibrateOff>(*this));
    btnGiveUp->onClick.Remove(Bind<&UiIngameSetting::OnClickGiveUp>(*this));
}

} // namespace brimvale
