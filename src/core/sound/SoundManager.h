#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ISystemComponent.h"
#include "core/events/EventData.h"

namespace brimvale {

class AudioClip;
class SettingInfo;
class SFXObject;
class Template;

/// Plays sound effects and vibrates the device. Music belongs to the scenes.
class SoundManager : public ISystemComponent {
public:
    void Initialize() override;
    void Dispose() override;

    /// A name that the "Sound" folder lacks plays nothing.
    static void ActiveSound(std::string_view name);
    static void ActiveSound(const AudioClip* clip, float volume = 1);
    static void ActiveVibrate();

    /// The effects that are playing, oldest first.
    static const std::vector<Ref<SFXObject>>& ActivateList() { return _activateList; }

private:
    void OnObjectDestroy(const EventData<SFXObject>& event);
    void OnUpdateSetting(const EventData<SettingInfo>& event);

    inline static const Template* _soundObjct = nullptr;
    inline static std::map<std::string, const AudioClip*, std::less<>> _soundDcitionary;
    inline static std::vector<Ref<SFXObject>> _activateList;
    inline static bool _isVibrateOff = false;
};

} // namespace brimvale
