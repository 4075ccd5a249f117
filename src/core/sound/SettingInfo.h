#pragma once

namespace brimvale {

/// The player's sound and vibration settings. Creating it and every change raise OnUpdateSetting, and a
/// change is saved at once.
class SettingInfo {
public:
    SettingInfo();

    bool BgmMute() const { return _bgmMute; }
    bool SoundMute() const { return _soundMute; }
    bool VibrateOff() const { return _vibrateOff; }

    void SetBgmMute(bool mute);
    void SetSoundMute(bool mute);
    void SetVibrateOff(bool off);

private:
    void Change(bool& setting, const char* preference, bool value);
    void Announce();

    bool _bgmMute;
    bool _soundMute;
    bool _vibrateOff;
};

} // namespace brimvale
