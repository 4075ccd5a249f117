#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/ISaveAbleManager.h"
#include "progression/Catalogue.h"
#include "progression/tutorial/ITutorialObjectAble.h"
#include "progression/tutorial/TutorialInfo.h"

namespace brimvale {

/// The lobby's guided tours, and the things on screen that their steps point at.
class TutorialManager final : public ISaveAbleManager<TutorialData> {
public:
    void Initialize() override;
    void Dispose() override;

    /// The tutorial started last, also after it has ended.
    TutorialInfo* CurrentProcess() const { return _currentProcess; }

    /// Holds the overlays; hidden while no step is shown.
    SceneObject& TutorialCanvas() const { return *_tutorialCanvas; }

    /// Ignored until the account is synchronized, since the progress may yet be replaced.
    void RequestTutorial(std::string_view key);

    /// Once the tutorial started last has ended, no other starts until the game does again.
    void StartTutorial(TutorialInfo& info);
    bool IsConditionMet(const TutorialInfo& info) const;

    /// A step key that is taken is logged, and keeps its first target.
    void AddTutorialObject(ITutorialObjectAble& target);
    void RemoveTutorialObject(const ITutorialObjectAble& target);
    ITutorialObjectAble* GetStepObject(std::string_view stepKey) const;

    void LoadUserData(const TutorialData* record) override;
    TutorialData SaveUserData() const override;

private:
    Catalogue<TutorialInfo> _tutorials;
    TutorialInfo* _currentProcess = nullptr;
    Ref<SceneObject> _tutorialCanvas;
    std::map<std::string, Ref<ITutorialObjectAble>, std::less<>> _objectDictionary;
};

} // namespace brimvale
