/*
 * Puts the lobby scene together and registers it, with its popups and panels, as builder functions
 * under resource paths. BuildLobby places the game systems and online managers, then a canvas with
 * its root component, and lets each part add itself in turn, so the order of the calls is also the
 * order of drawing.
 */
#include "content/lobby/Lobby.h"

#include "content/common/Common.h"
#include "content/lobby/LobbyParts.h"
#include "content/lobby/Panels.h"
#include "content/online/Online.h"
#include "engine/audio/AudioClip.h"
#include "engine/system/Resources.h"
#include "screens/lobby/UiLobbyCanvas.h"

namespace brimvale {
namespace {

void BuildLobby(SceneObject& scene) {
    PlaceGameSystems(scene);
    PlaceOnlineManagers(scene);

    SceneObject& canvas = theme::ScreenCanvas(scene, "LobbyCanvas");
    auto& root = canvas.Add<UiLobbyCanvas>();
    root.goEventSystemObj = canvas.Find("goEventSystemObj");
    root.bgmClips = {Resources::Load<AudioClip>("Music/lobby")};

    lobby::Scenery(canvas);
    SceneObject& column = theme::Group(canvas, "Column", theme::kPortraitColumn);
    lobby::TopBar(column);
    lobby::Title(column);
    // Has to come before RunControls, which takes the advertisement button that this returns.
    SceneObject& goAdblockButton = lobby::SideButtons(column);
    lobby::RunControls(column, goAdblockButton);
    lobby::BottomBar(canvas);
}

} // namespace

void RegisterLobby() {
    Resources::Register("Scene/Lobby", BuildLobby);
    Resources::Register("Prefab/Ui/LobbyPopupOffline", lobby::BuildPlayTimePopup);
    Resources::Register("Prefab/UIParticle/mouseClick", lobby::BuildTouchSparkle);
    lobby::RegisterQuestPanel();
    lobby::RegisterPassPanel();
    lobby::RegisterSkinPanel();
    lobby::RegisterShopPanel();
    lobby::RegisterArtifactPanels();
}

} // namespace brimvale
