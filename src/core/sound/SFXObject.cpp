/*
 * Runs one sound effect from creation to removal: Created finds the source, SetClip and Play start
 * it, Tick destroys the object once it stops, and Destroyed raises the event by which SoundManager
 * forgets it.
 */
#include "core/sound/SFXObject.h"

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "core/sound/SettingInfo.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

namespace brimvale {

void SFXObject::SetClip(const AudioClip* clip) {
    _audioSource->clip = clip;
}

void SFXObject::Play(float volume) {
    _audioSource->mute = GameManager::Instance().Setting().SoundMute();
    _audioSource->volume = volume;
    _audioSource->Play();
}

void SFXObject::Created() {
    _audioSource = Object().Require<AudioSource>();
    ObjectiveEvent<SettingInfo>::AddEvent(EObjectEvent::OnUpdateSetting,
                                          Bind<&SFXObject::OnUpdateSetting>(*this));
}

// Play has to come before the first tick, since a source that has not started counts as finished.
void SFXObject::Tick() {
    if (!_audioSource->IsPlaying()) Object().Destroy();
}

void SFXObject::Destroyed() {
    ObjectiveEvent<SFXObject>::OnEvent(EObjectEvent::OnObjectDestroy, {this});
}

void SFXObject::OnUpdateSetting(const EventData<SettingInfo>& event) {
    _audioSource->mute = event.data->SoundMute();
}

} // namespace brimvale
