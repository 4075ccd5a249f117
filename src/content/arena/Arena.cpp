/*
 * Builds the scene of a run in code. BuildArena lets the player and enemy layers meet, places the
 * game systems, and wires a PlayerManager to the HUD, the stage, the camera rig and the maps and
 * music. RegisterArena files that builder under the scene's name, beside the templates for units,
 * pickups, effects and the pause.
 */
#include "content/arena/Arena.h"

#include "content/arena/Hud.h"
#include "content/arena/WorldParts.h"
#include "content/common/Common.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/World.h"
#include "engine/system/Resources.h"
#include "engine/system/Screen.h"
#include "gameplay/run/PlayerManager.h"
#include "gameplay/run/StageController.h"
#include "gameplay/spawning/Spawner.h"
#include "gameplay/units/PlayerCamera.h"
#include "screens/arena/UiMainCanvas.h"

namespace brimvale {
namespace {

using namespace arena;

PlayerCamera& BuildCameraRig(SceneObject& scene) {
    SceneObject& rig = scene.AddChild("playerCamera");
    auto& camera = rig.Add<Camera>();
    camera.pitch = 52; // as the models are tilted
    // Derived from the design width, so that a change of kUnitsPerWorldUnit also changes how much
    // of the world is in view.
    camera.viewWidth = Screen::kDesignSize.x / kUnitsPerWorldUnit;

    auto& follower = rig.Add<PlayerCamera>();
    follower.Pivot = rig;
    return follower;
}

StageController& BuildStage(SceneObject& scene) {
    auto& stage = scene.AddChild("stageController").Add<StageController>();
    // The spawner shares the stage's object, so switching off `spawner->Object()` affects the
    // stage controller too.
    stage.spawner = stage.Object().Add<Spawner>();
    stage.spawner->goGold = Resources::Load<Template>("Prefab/Object/Item/gold");
    stage.spawner->goGem = Resources::Load<Template>("Prefab/Object/Item/gem");
    return stage;
}

void BuildArena(SceneObject& scene) {
    World::Current().Triggers().LetLayersMeet(kPlayerLayer, kEnemyLayer);
    PlaceGameSystems(scene);

    auto& manager = scene.AddChild("PlayerManager").Add<PlayerManager>();
    // The canvas comes before the stage, so that its timer hears the stage clock's first announcement.
    manager.uiMainCanvas = BuildHud(scene);
    manager.stageController = BuildStage(scene);
    manager.playerCamera = BuildCameraRig(scene);
    // Both lists grow once per mode, so an index means the same difficulty in each. The clip's
    // path uses the enumerator's name: renaming a member means renaming its music.
    for (const EDifficulty mode : kEnumMembers<EDifficulty>) {
        manager.goMap.emplace_back(BuildMap(scene, mode));
        manager.bgmClips.push_back(Resources::Load<AudioClip>("Music/" + EnumName(mode)));
    }
}

} // namespace

void RegisterArena() {
    Resources::Register("Scene/Main", BuildArena);
    RegisterUnits();
    RegisterPickups();
    RegisterEffects();
    RegisterPause();
}

} // namespace brimvale
