#pragma once

#include <vector>

#include "core/events/EventData.h"
#include "engine/scene/Component.h"

namespace brimvale {

class AudioClip;
class AudioSource;

/// The root of the lobby. It holds the popups, plays the music, answers every touch with a sparkle, and takes
/// no presses until the game has started.
class UiLobbyCanvas : public Component {
public:
    Ref<SceneObject> goEventSystemObj;

    /// The first is the lobby's music.
    std::vector<const AudioClip*> bgmClips;

private:
    void Created() override;
    Routine HoldInputUntilLoaded();
    void PlayMusic();
    void FollowMute();
    void OnMouseDown(const EventData<Vec2>& press);

    Ref<AudioSource> _bgm;
};

} // namespace brimvale
