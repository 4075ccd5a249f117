/*
 * Sets up the lobby's root object: it becomes the parent for popups, announces itself, starts the
 * music and listens for setting changes and presses. While the game is still starting, a routine
 * keeps the event system off.
 */
#include "screens/lobby/UiLobbyCanvas.h"

#include "core/sound/SettingInfo.h"
#include "core/sound/SoundManager.h"
#include "core/utility/ResourcesCache.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Placement.h"
#include "popups/UiDepthManager.h"
#include "screens/lobby/LobbyState.h"
#include "screens/widgets/MouseDownEffect.h"

namespace brimvale {

void UiLobbyCanvas::Created() {
    // Set before the event below, so a listener that opens a popup finds the root in place.
    UiDepthManager::SetRoot(Object());
    ObjectiveEvent<UiLobbyCanvas>::OnEvent(EObjectEvent::OnAwakeLobbyCanvas, {this});
    if (!GameManager::Instance().IsInitialized()) StartRoutine(HoldInputUntilLoaded());
    // Has to come before FollowMute is registered, since FollowMute uses _bgm without a check.
    PlayMusic();
    ObjectiveEvent<SettingInfo>::AddEvent(EObjectEvent::OnUpdateSetting,
                                          Bind<&UiLobbyCanvas::FollowMute>(*this));
    ObjectiveEvent<Vec2>::AddEvent(EObjectEvent::OnMouseDown, Bind<&UiLobbyCanvas::OnMouseDown>(*this));
}

Routine UiLobbyCanvas::HoldInputUntilLoaded() {
    goEventSystemObj->SetActive(false);
    co_await StartUpFinished();
    goEventSystemObj->SetActive(true);
}

void UiLobbyCanvas::PlayMusic() {
    _bgm = CreateObject("BGM").Add<AudioSource>();
    // An empty clip list throws here, because at() checks the range.
    _bgm->clip = bgmClips.at(0);
    _bgm->loop = true;
    // The mute setting is applied before Play, so muted music is not heard even briefly.
    FollowMute();
    _bgm->Play();
}

void UiLobbyCanvas::FollowMute() {
    _bgm->mute = GameManager::Instance().Setting().BgmMute();
}

void UiLobbyCanvas::OnMouseDown(const EventData<Vec2>& press) {
    // Without the template only the sparkle is left out; the click still sounds.
    if (const auto* sparkle = ResourcesCache::Load<Template>("Prefab/UIParticle/mouseClick")) {
        SceneObject& effect = Instantiate(*sparkle, &Object());
        effect.Add<MouseDownEffect>();
        SetScreenPosition(effect, press.data);
    }
    SoundManager::ActiveSound("CLICK");
}

} // namespace brimvale
