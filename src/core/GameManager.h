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
    class InputController* InputController() const {
        return _inputController.get();
    }

    SettingInfo& Setting() const { return *_setting; }

    /// In the order in which they are created, initialized, saved and disposed.
    const std::vector<ISystemComponent*>& SystemComponents() const { return _systemComponent; }

    class TimeConroller& TimeConroller() const {
        return *_timeConroller;
    }
    class LobbyController& LobbyController() const {
        return *_lobbyController;
    }
    class MainController& MainController() const {
        return *_mainController;
    }
    class TimePeriodManager& TimePeriodManager() const {
        return *_timePeriodManager;
    }
    class SoundManager& SoundManager() const {
        return *_soundManager;
    }
    class ItemManager& ItemManager() const {
        return *_itemManager;
    }
    class SpawnManager& SpawnManager() const {
        return *_spawnManager;
    }
    class GameDifficultModeManager& GameDifficultModeManager() const {
        return *_gameDifficultModeManager;
    }
    class AvatarManager& AvatarManager() const {
        return *_avatarManager;
    }
    class EffecManager& EffectManager() const {
        return *_effectManager;
    }
    class IngameItemManager& IngameItemManager() const {
        return *_ingameItemManager;
    }
    class ArtifactManager& ArtifactManager() const {
        return *_artifactManager;
    }
    class RewardManager& RewardManager() const {
        return *_rewardManager;
    }
    class MissionManager& MissionManager() const {
        return *_missionManager;
    }
    class AchieveManager& AchieveManager() const {
        return *_achieveManager;
    }
    class PassManager& PassManager() const {
        return *_passManager;
    }
    class TutorialManager& TutorialManager() const {
        return *_tutorialManager;
    }
    class ProductManager& ProductManager() const {
        return *_productManager;
    }
    class UserProfileInfoManager& UserProfileInfoManager() const {
        return *_userProfileInfoManager;
    }
    UserData::UserDataManager& UserDataManager() const { return *_userDataManager; }

    int ExecutionOrder() const override { return -100; }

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
    std::unique_ptr<class InputController> _inputController;
    std::vector<std::unique_ptr<ISystemComponent>> _owned;

    // The rest point into _owned.
    std::vector<ISystemComponent*> _systemComponent;
    class TimeConroller* _timeConroller = nullptr;
    class LobbyController* _lobbyController = nullptr;
    class MainController* _mainController = nullptr;
    class TimePeriodManager* _timePeriodManager = nullptr;
    class SoundManager* _soundManager = nullptr;
    class ItemManager* _itemManager = nullptr;
    class SpawnManager* _spawnManager = nullptr;
    class GameDifficultModeManager* _gameDifficultModeManager = nullptr;
    class AvatarManager* _avatarManager = nullptr;
    class EffecManager* _effectManager = nullptr;
    class IngameItemManager* _ingameItemManager = nullptr;
    class ArtifactManager* _artifactManager = nullptr;
    class RewardManager* _rewardManager = nullptr;
    class MissionManager* _missionManager = nullptr;
    class AchieveManager* _achieveManager = nullptr;
    class PassManager* _passManager = nullptr;
    class TutorialManager* _tutorialManager = nullptr;
    class ProductManager* _productManager = nullptr;
    class UserProfileInfoManager* _userProfileInfoManager = nullptr;
    UserData::UserDataManager* _userDataManager = nullptr;
};

} // namespace brimvale
