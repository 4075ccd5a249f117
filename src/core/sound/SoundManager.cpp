/*
 * Turns a clip or its name into a sounding object and keeps the list of those objects. Initialize
 * has to run first: it loads the template, indexes the clips by name and subscribes to two events.
 * ActiveSound then makes one object for each clip it is given, and that object's own destruction
 * event takes it off the list again. The state is static, so callers need no instance.
 */
#include "core/sound/SoundManager.h"

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "core/sound/SFXObject.h"
#include "core/sound/SettingInfo.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Device.h"
#include "engine/system/Resources.h"

namespace brimvale {

void SoundManager::Initialize() {
    _soundObjct = Resources::Load<Template>(SFXObject::kTemplate);
    for (const AudioClip* clip : Resources::LoadAll<AudioClip>("Sound")) {
        // Of two clips with one name, the first loaded stays.
        _soundDcitionary.try_emplace(clip->Name(), clip);
    }
    ObjectiveEvent<SFXObject>::AddEvent(EObjectEvent::OnObjectDestroy,
                                        Bind<&SoundManager::OnObjectDestroy>(*this));
    ObjectiveEvent<SettingInfo>::AddEvent(EObjectEvent::OnUpdateSetting,
                                          Bind<&SoundManager::OnUpdateSetting>(*this));
    _isInitialized = true;
    // Events bring only later changes, so the current value is fetched once.
    _isVibrateOff = GameManager::Instance().Setting().VibrateOff();
}

void SoundManager::Dispose() {
    ObjectiveEvent<SFXObject>::RemoveEvent(EObjectEvent::OnObjectDestroy,
                                           Bind<&SoundManager::OnObjectDestroy>(*this));
    ObjectiveEvent<SettingInfo>::RemoveEvent(EObjectEvent::OnUpdateSetting,
                                             Bind<&SoundManager::OnUpdateSetting>(*this));
    _soundObjct = nullptr;
    _soundDcitionary.clear();
}

void SoundManager::ActiveSound(std::string_view name) {
    const auto found = _soundDcitionary.find(name);
    ActiveSound(found != _soundDcitionary.end() ? found->second : nullptr);
}

void SoundManager::ActiveSound(const AudioClip* clip, float volume) {
    // The template is checked before the clip, so a call before Initialize or after Dispose logs
    // an error even for an unknown name.
    if (!_soundObjct) {
        Log::Error("SoundManager 활성화 되지 않음");
        return;
    }
    if (!clip) return;

    SFXObject& sound = Instantiate(*_soundObjct).Require<SFXObject>();
    sound.SetClip(clip);
    sound.Play(volume);
    _activateList.emplace_back(sound);
}

void SoundManager::ActiveVibrate() {
    if (!_isVibrateOff) Device::Vibrate();
}

void SoundManager::OnObjectDestroy(const EventData<SFXObject>& event) {
    std::erase(_activateList, event.data);
}

void SoundManager::OnUpdateSetting(const EventData<SettingInfo>& event) {
    _isVibrateOff = event.data->VibrateOff();
}

} // namespace brimvale
