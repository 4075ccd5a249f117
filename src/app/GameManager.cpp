/*
 * Sets up the systems that outlive a scene and keeps the player's progress saved. The first
 * instance to be created loads the tables, makes the components and then initializes them in the
 * order they were made. A routine then waits for the saved data before it makes the input
 * controller, marks the game initialized and starts the autosave. Initialize, Dispose and Save all
 * walk the same component list, so the order of the Create calls matters to each of them.
 */
#include "core/GameManager.h"

#include "core/events/ObjectiveEvent.h"
#include "core/sound/SettingInfo.h"
#include "core/sound/SoundManager.h"
#include "core/utility/ReviewController.h"
#include "core/utility/SpriteControl.h"
#include "engine/base/Failure.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "gameplay/effects/EffecManager.h"
#include "gameplay/run/InputController.h"
#include "gameplay/run/LobbyController.h"
#include "gameplay/run/MainController.h"
#include "gameplay/run/TimeConroller.h"
#include "gameplay/spawning/IngameItemManager.h"
#include "gameplay/spawning/SpawnManager.h"
#include "localization/LocalizeManager.h"
#include "popups/UiLoading.h"
#include "progression/artifacts/ArtifactManager.h"
#include "progression/difficulty/GameDifficultModeManager.h"
#include "progression/items/ItemManager.h"
#include "progression/items/RewardManager.h"
#include "progression/missions/AchieveManager.h"
#include "progression/missions/MissionManager.h"
#include "progression/pass/PassManager.h"
#include "progression/periods/TimePeriodManager.h"
#include "progression/profile/UserProfileInfoManager.h"
#include "progression/shop/ProductManager.h"
#include "progression/skins/AvatarManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "saves/UserDataManager.h"
#include "tables/Tables.h"

namespace brimvale {
namespace {

constexpr int kFramesPerSecond = 120;
constexpr double kAutosaveSeconds = 20;

} // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Created() {
    if (_instance) {
        Object().Destroy();
        _instance->Save();
        Log::Warning("A GameManager is already running; it has saved, and this scene's copy is dropped");
        return;
    }

    // A game that only half started would soon autosave its defaults over the player's progress.
    try {
        Initialize();
    } catch (const std::exception& failure) {
        throw FatalError(fmt::format("cannot start: {}", failure.what()));
    }
}

void GameManager::Tick() {
    InputController::Update();
}

void GameManager::Initialize() {
    Time::SetTargetFrameRate(kFramesPerSecond);
    Object().KeepAcrossScenes();
    // Set before the tables and components are touched, so that code called from the steps below
    // can already find the running manager.
    _instance = *this;

    Tables::LoadFromResources();
    SpriteControl::Init();
    CreateConroller();
    CreateManager();
    _setting = std::make_unique<SettingInfo>();
    // A second pass, after all components exist: one that reaches for another while initializing
    // finds its pointer already set.
    for (ISystemComponent* component : _systemComponent) component->Initialize();

    // Listeners hear this when the managers are initialized but `_isInitialized` is still false;
    // the saved progress may not have arrived yet.
    ObjectiveEvent<GameManager>::OnEvent(EObjectEvent::OnGameManagerInitialize, {this});
    StartRoutine(WaitForSavedProgress());
}

template <class T>
void GameManager::Create(T*& component) {
    // `_owned` keeps the object alive, while the typed member and the component list only point to
    // it. Moving the unique_ptr does not move the object, so both pointers stay valid.
    auto created = std::make_unique<T>();
    component = created.get();
    _owned.push_back(std::move(created));
    _systemComponent.push_back(component);
}

void GameManager::CreateConroller() {
    Create(_timeConroller);
    Create(_lobbyController);
    Create(_mainController);
    // Called directly and not through Create, so it is not in the component list and Dispose does
    // not reach it. The same goes for LocalizeManager below.
    ReviewController::Initialize();
}

void GameManager::CreateManager() {
    Create(_timePeriodManager);
    Create(_soundManager);
    Create(_itemManager);
    Create(_spawnManager);
    Create(_gameDifficultModeManager);
    Create(_avatarManager);
    Create(_effectManager);
    Create(_ingameItemManager);
    Create(_artifactManager);
    Create(_rewardManager);
    Create(_missionManager);
    Create(_achieveManager);
    Create(_passManager);
    Create(_tutorialManager);
    Create(_productManager);
    Create(_userProfileInfoManager);
    // Last, so that every manager has built its rows before its saved record arrives.
    Create(_userDataManager);
    LocalizeManager::Initialize();
}

void GameManager::Dispose() {
    for (ISystemComponent* component : _systemComponent) component->Dispose();
}

void GameManager::Save() const {
    _userDataManager->RequestLocalSave(_systemComponent);
}

Routine GameManager::WaitForSavedProgress() {
    {
        // The inner block ends the overlay's life as soon as the wait is over; otherwise it would
        // last until the routine finished.
        const ScopedLoading overlay;
        co_await Until([this] { return _userDataManager->IsInitialized(); });
    }
    _inputController = std::make_unique<brimvale::InputController>();
    _isInitialized = true;
    // Started only after the saved data is in, so that an autosave cannot replace it with
    // defaults.
    StartRoutine(Autosave());
}

Routine GameManager::Autosave() {
    for (;;) {
        // The wait comes first, so the first save falls 20 seconds after loading, and each later
        // one 20 seconds after the last has returned.
        co_await RealSeconds(kAutosaveSeconds);
        // One failed save must not be the last.
        Guarded([this] { Save(); });
    }
}

} // namespace brimvale
