/*
 * Builds the arena in a fixed order and takes it down again. Created starts the music and runs
 * Initialize, which makes the player, hands this object to the stage, the camera and the canvas,
 * and then announces the game start. The map follows in Started. Map and music are both picked by
 * the difficulty of the current mode.
 */
#include "gameplay/run/PlayerManager.h"

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "core/sound/SettingInfo.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "gameplay/run/CurrentMode.h"
#include "gameplay/run/StageController.h"
#include "gameplay/units/Player.h"
#include "gameplay/units/PlayerCamera.h"
#include "progression/artifacts/ArtifactManager.h"
#include "screens/arena/UiMainCanvas.h"

namespace brimvale {

namespace {

std::size_t ModeIndex() {
    return static_cast<std::size_t>(CurrentMode().MainDifficult);
}

} // namespace

void PlayerManager::Created() {
    StartMusic();
    Initialize();
    ObjectiveEvent<SettingInfo>::AddEvent(EObjectEvent::OnUpdateSetting,
                                          Bind<&PlayerManager::OnUpdateSetting>(*this));
}

void PlayerManager::StartMusic() {
    _bgm = CreateObject("BGM").Add<AudioSource>();
    // A difficulty beyond the end of the list gets a null clip instead of an out-of-range read.
    _bgm->clip = ModeIndex() < bgmClips.size() ? bgmClips[ModeIndex()] : nullptr;
    _bgm->loop = true;
    _bgm->mute = GameManager::Instance().Setting().BgmMute();
    _bgm->Play();
}

void PlayerManager::OnUpdateSetting(const EventData<SettingInfo>& event) {
    _bgm->mute = event.data->BgmMute();
}

void PlayerManager::Initialize() {
    for (const auto& object : goHideArray) object->SetActive(false);
    // The player must exist before the stage is set up, because StageController::Initialize takes
    // it from Owner().
    _owner = Instantiate("Prefab/Object/Unit/Player").Require<Player>();
    stageController->Initialize(*this);
    playerCamera->Initialize(*this);
    uiMainCanvas->Initialize(*this);
    // Comes last because the stage subscribes to this event in its own Initialize. Raised earlier,
    // it would not reach the stage and play would not begin.
    ObjectiveEvent<std::string>::OnEvent(EObjectEvent::OnGameStart);
}

void PlayerManager::SetMap() {
    // Shows one map and hides the others; an index past the end hides them all.
    for (std::size_t i = 0; i < goMap.size(); ++i) goMap[i]->SetActive(i == ModeIndex());
}

void PlayerManager::Destroyed() {
    Dispose();
    ObjectiveEvent<SettingInfo>::RemoveEvent(EObjectEvent::OnUpdateSetting,
                                             Bind<&PlayerManager::OnUpdateSetting>(*this));
}

void PlayerManager::Dispose() {
    GameManager::Instance().ArtifactManager().Disable();
    stageController->Dispose();
}

} // namespace brimvale
