#pragma once

#include <string_view>

#include "core/events/EventData.h"
#include "engine/scene/Component.h"

namespace brimvale {

class AudioClip;
class AudioSource;
class SettingInfo;

/// One sound effect. It follows the mute setting while it plays, and destroys its object when it ends.
class SFXObject : public Component {
public:
    static constexpr std::string_view kTemplate = "Prefab/Object/Function/SFXObject";

    void SetClip(const AudioClip* clip);
    void Play(float volume = 1);

private:
    void Created() override;
    void Tick() override;
    void Destroyed() override;
    void OnUpdateSetting(const EventData<SettingInfo>& event);

    Ref<AudioSource> _audioSource;
};

} // namespace brimvale
