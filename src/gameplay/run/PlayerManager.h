#pragma once

#include <vector>

#include "core/events/EventData.h"
#include "engine/scene/SceneObject.h"

namespace brimvale {

class AudioClip;
class AudioSource;
class Player;
class PlayerCamera;
class SettingInfo;
class StageController;
class UiMainCanvas;

/// The root of the arena: it starts the music, creates the player and sets the rest of the scene going.
class PlayerManager : public Component {
public:
    Ref<StageController> stageController;
    Ref<PlayerCamera> playerCamera;
    Ref<UiMainCanvas> uiMainCanvas;

    /// Hidden when the run is set up.
    std::vector<Ref<SceneObject>> goHideArray;

    /// One of each for every EDifficulty, in its order.
    std::vector<Ref<SceneObject>> goMap;
    std::vector<const AudioClip*> bgmClips;

    const Ref<Player>& Owner() const { return _owner; }

    void Initialize();
    void Dispose();
    void SetMap();

private:
    void Created() override;
    void Started() override { SetMap(); }
    void Destroyed() override;

    void StartMusic();
    void OnUpdateSetting(const EventData<SettingInfo>& event);

    Ref<Player> _owner;
    Ref<AudioSource> _bgm;
};

} // namespace brimvale
