#pragma once

#include <memory>
#include <vector>

#include "core/ISystemComponent.h"
#include "engine/scene/Component.h"

namespace brimvale {

class AchieveManager;
class ArtifactManager;
class AvatarManager;
class EffecManager;
class GameDifficultModeManager;
class IngameItemManager;
class InputController;
class ItemManager;
class LobbyController;
class MainController;
class MissionManager;
class PassManager;
class ProductManager;
class RewardManager;
class SettingInfo;
class SoundManager;
class SpawnManager;
class TimeConroller;
class TimePeriodManager;
class TutorialManager;
class UserProfileInfoManager;

namespace UserData {
class UserDataManager;
} // namespace UserData

/// The spine of the game: it loads the tables, owns every controller and manager, and saves at intervals.
/// Each scene places one. The first lives until the program ends; a later one only asks the first to save.
///
/// The accessors are inline over forward declarations, so that any folder can reach a component without
/// linking them all. What creates the components is in app/GameManager.cpp.
class GameManager : public Component {
public:
    GameManager();
    ~GameManager() override;

    /// A failure while there is no live one.
    static GameManager& Instance() { return *_instance; }
    static bool HasInstance() { return static_cast<bool>(_instance); }

    /// True once the saved progress has been applied.
    bool IsInitialized() const { return _isInitialized; }

    /// Null until IsInitialized.
    brimvale::InputController* InputController() const { return _inputController.get(); }

    SettingInfo& Setting() const { return *_setting; }

    /// In the order in which they are created, initialized, saved and disposed.
    const std::vector<ISystemComponent*>& SystemComponents() const { return _systemComponent; }

    brimvale::TimeConroller& TimeConroller() const { return *_timeConroller; }
    brimvale::LobbyController& LobbyController() const { return *_lobbyController; }
    brimvale::MainController& MainController() const { return *_mainController; }
    brimvale::TimePeriodManager& TimePeriodManager() const { return *_timePeriodManager; }
    brimvale::SoundManager& SoundManager() const { return *_soundManager; }
    brimvale::ItemManager& ItemManager() const { return *_itemManager; }
    brimvale::SpawnManager& SpawnManager() const { return *_spawnManager; }
    brimvale::GameDifficultModeManager& GameDifficultModeManager() const {
        return *_gameDifficultModeManager;
    }
    brimvale::AvatarManager& AvatarManager() const { return *_avatarManager; }
    brimvale::EffecManager& EffectManager() const { return *_effectManager; }
    brimvale::IngameItemManager& IngameItemManager() const { return *_ingameItemManager; }
    brimvale::ArtifactManager& ArtifactManager() const { return *_artifactManager; }
    brimvale::RewardManager& RewardManager() const { return *_rewardManager; }
    brimvale::MissionManager& MissionManager() const { return *_missionManager; }
    brimvale::AchieveManager& AchieveManager() const { return *_achieveManager; }
    brimvale::PassManager& PassManager() const { return *_passManager; }
    brimvale::TutorialManager& TutorialManager() const { return *_tutorialManager; }
    brimvale::ProductManager& ProductManager() const { return *_productManager; }
    brimvale::UserProfileInfoManager& UserProfileInfoManager() const { return *_userProfileInfoManager; }
    UserData::UserDataManager& UserDataManager() const { return *_userDataManager; }

    /// Before the rest of a scene, which reads the managers as it starts.
    static constexpr int kExecutionOrder = -100;
    int ExecutionOrder() const override { return kExecutionOrder; }

private:
    void Created() override;
    void Tick() override;
    void Destroyed() override { Dispose(); }

    void Initialize();
    void CreateConroller();
    void CreateManager();
    void Dispose();
    void Save() const;

    template <class T>
    void Create(T*& component);

    Routine WaitForSavedProgress();
    Routine Autosave();

    inline static Ref<GameManager> _instance;

    bool _isInitialized = false;
    std::unique_ptr<SettingInfo> _setting;
    std::unique_ptr<brimvale::InputController> _inputController;
    std::vector<std::unique_ptr<ISystemComponent>> _owned;

    // The rest point into _owned.
    std::vector<ISystemComponent*> _systemComponent;
    brimvale::TimeConroller* _timeConroller = nullptr;
    brimvale::LobbyController* _lobbyController = nullptr;
    brimvale::MainController* _mainController = nullptr;
    brimvale::TimePeriodManager* _timePeriodManager = nullptr;
    brimvale::SoundManager* _soundManager = nullptr;
    brimvale::ItemManager* _itemManager = nullptr;
    brimvale::SpawnManager* _spawnManager = nullptr;
    brimvale::GameDifficultModeManager* _gameDifficultModeManager = nullptr;
    brimvale::AvatarManager* _avatarManager = nullptr;
    brimvale::EffecManager* _effectManager = nullptr;
    brimvale::IngameItemManager* _ingameItemManager = nullptr;
    brimvale::ArtifactManager* _artifactManager = nullptr;
    brimvale::RewardManager* _rewardManager = nullptr;
    brimvale::MissionManager* _missionManager = nullptr;
    brimvale::AchieveManager* _achieveManager = nullptr;
    brimvale::PassManager* _passManager = nullptr;
    brimvale::TutorialManager* _tutorialManager = nullptr;
    brimvale::ProductManager* _productManager = nullptr;
    brimvale::UserProfileInfoManager* _userProfileInfoManager = nullptr;
    UserData::UserDataManager* _userDataManager = nullptr;
};

} // namespace brimvale
