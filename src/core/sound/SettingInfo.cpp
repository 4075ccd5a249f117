/*
 * Keeps three switches in step with the stored preferences: the constructor reads them, and the
 * setters share Change, which stores a value before it announces it, so that listeners see the new
 * one.
 */
#include "core/sound/SettingInfo.h"

#include "core/events/ObjectiveEvent.h"
#include "engine/system/Preferences.h"

namespace brimvale {
namespace {

constexpr const char* kBgmMute = "BgmMute";
constexpr const char* kSoundMute = "SoundMute";
constexpr const char* kVibrateOff = "VibrateOff";

// Only 1 counts as on, which is what Change writes for true.
bool IsOn(const char* preference) {
    return Preferences::GetInt(preference) == 1;
}

} // namespace

SettingInfo::SettingInfo()
    : _bgmMute(IsOn(kBgmMute)), _soundMute(IsOn(kSoundMute)), _vibrateOff(IsOn(kVibrateOff)) {
    Announce();
}

void SettingInfo::SetBgmMute(bool mute) {
    Change(_bgmMute, kBgmMute, mute);
}

void SettingInfo::SetSoundMute(bool mute) {
    Change(_soundMute, kSoundMute, mute);
}

void SettingInfo::SetVibrateOff(bool off) {
    Change(_vibrateOff, kVibrateOff, off);
}

void SettingInfo::Change(bool& setting, const char* preference, bool value) {
    setting = value;
    Preferences::SetInt(preference, value ? 1 : 0);
    Preferences::Save();
    // Raised even when the value is the same as before.
    Announce();
}

void SettingInfo::Announce() {
    ObjectiveEvent<SettingInfo>::OnEvent(EObjectEvent::OnUpdateSetting, {this});
}

} // namespace brimvale
