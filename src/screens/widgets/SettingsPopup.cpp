/*
 * Connects the close buttons and the sound, music and vibration switches to the shared settings. A
 * click only flips a value in SettingInfo; the marks follow when the setting event calls UpdateUi.
 * Created and Destroyed form a pair, and a subclass that overrides either has to call the one
 * here.
 */
#include "screens/widgets/SettingsPopup.h"

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "core/sound/SettingInfo.h"
#include "engine/ui/Button.h"
#include "localization/Country.h"
#include "popups/UiDepthManager.h"

namespace brimvale {
namespace {

SettingInfo& Setting() {
    return GameManager::Instance().Setting();
}

} // namespace

void SettingsPopup::Created() {
    // The marks here do not depend on the language. This subscription serves subclasses, whose
    // UpdateUi override is reached through the virtual call.
    ObjectiveEvent<Country>::AddEvent(EObjectEvent::OnChangeCountryLanguage,
                                      Bind<&SettingsPopup::UpdateUi>(*this));
    ObjectiveEvent<SettingInfo>::AddEvent(EObjectEvent::OnUpdateSetting,
                                          Bind<&SettingsPopup::UpdateUi>(*this));
    for (const auto& button : btnClose) button->onClick.Add(Bind<&SettingsPopup::Close>(*this));
    btnBgmMute->onClick.Add(Bind<&SettingsPopup::OnClickBgmMute>(*this));
    btnSoundMute->onClick.Add(Bind<&SettingsPopup::OnClickSoundMute>(*this));
    btnVibrateOff->onClick.Add(Bind<&SettingsPopup::OnClickVibrateOff>(*this));
}

// Mirrors Created entry by entry, with the same event, method and object each time. Anything added
// there needs its removal here, or the event would keep a binding to a popup that is gone.
void SettingsPopup::Destroyed() {
    ObjectiveEvent<Country>::RemoveEvent(EObjectEvent::OnChangeCountryLanguage,
                                         Bind<&SettingsPopup::UpdateUi>(*this));
    ObjectiveEvent<SettingInfo>::RemoveEvent(EObjectEvent::OnUpdateSetting,
                                             Bind<&SettingsPopup::UpdateUi>(*this));
    for (const auto& button : btnClose) button->onClick.Remove(Bind<&SettingsPopup::Close>(*this));
    btnBgmMute->onClick.Remove(Bind<&SettingsPopup::OnClickBgmMute>(*this));
    btnSoundMute->onClick.Remove(Bind<&SettingsPopup::OnClickSoundMute>(*this));
    btnVibrateOff->onClick.Remove(Bind<&SettingsPopup::OnClickVibrateOff>(*this));
}

void SettingsPopup::UpdateUi() {
    goIsBgmMute->SetActive(Setting().BgmMute());
    goIsSoundMute->SetActive(Setting().SoundMute());
    goIsVibrateOff->SetActive(Setting().VibrateOff());
}

// Closing goes through the depth manager, which is given this object, rather than hiding the popup
// directly.
void SettingsPopup::Close() {
    UiDepthManager::OnClosePopup(Object());
}

void SettingsPopup::OnClickBgmMute() {
    // The new value is derived from the stored one, not from the mark on screen: muted becomes
    // unmuted and the reverse.
    Setting().SetBgmMute(!Setting().BgmMute());
}

void SettingsPopup::OnClickSoundMute() {
    Setting().SetSoundMute(!Setting().SoundMute());
}

void SettingsPopup::OnClickVibrateOff() {
    Setting().SetVibrateOff(!Setting().VibrateOff());
}

} // namespace brimvale
