/*
 * Builds the tutorials from two tables, decides which may start, and maps step keys to the screen
 * objects they point at. Screens register their targets and request tutorials by key;
 * StartTutorial checks the conditions and hands over to TutorialInfo, whose steps look up their
 * targets and share the canvas kept here. Initialize must run before a step is shown, because it
 * creates that canvas. Only cleared tutorials are saved, so one left halfway begins at its first
 * step after a restart.
 */
#include "progression/tutorial/TutorialManager.h"

#include "core/GameManager.h"
#include "core/utility/ResourcesCache.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "progression/profile/UserProfileInfoManager.h"
#include "tables/Tables.h"

namespace brimvale {

void TutorialManager::Initialize() {
    if (_isInitialized) return Log::Error("TutorialManager 이미 초기화됨");

    const Template* canvas = ResourcesCache::Load<Template>("Prefab/Ui/TutorialCanvas");
    _tutorialCanvas = canvas ? Instantiate(*canvas) : CreateObject("TutorialCanvas");
    _tutorialCanvas->SetActive(false);
    _tutorialCanvas->KeepAcrossScenes();

    std::map<std::string_view, std::vector<const RowTutorialStep*>> stepsOf;
    // Appending keeps a tutorial's steps in table order, which is the order they are shown in.
    for (const RowTutorialStep& step : Tables::TutorialStep()) stepsOf[step.ReferenceKey].push_back(&step);
    for (const RowTutorial& row : Tables::Tutorial()) {
        // A tutorial without steps is left out, since it would be cleared as soon as it started.
        if (stepsOf.contains(row.Key)) {
            _tutorials.Add(row.Key, row, stepsOf[row.Key]);
        } else {
            Log::Error("해당 참조 키가 없습니다 {}", row.Key);
        }
    }
    _isInitialized = true;
}

void TutorialManager::Dispose() {
    if (!_isInitialized) return Log::Error("TutorialManager 초기화 되지 않음");
    if (_tutorialCanvas) _tutorialCanvas->Destroy();
    _isInitialized = false;
}

void TutorialManager::RequestTutorial(std::string_view key) {
    if (!GameManager::Instance().UserProfileInfoManager().IsAccountSynchronization()) return;
    TutorialInfo* info = _tutorials.Find(key);
    if (!info) return Log::Error("해당하는 튜토리얼 키 없음 {}", key);
    StartTutorial(*info);
}

void TutorialManager::StartTutorial(TutorialInfo& info) {
    // Before the first start _currentProcess is null, so nothing counts as ended. A tutorial whose
    // step could not be shown is inactive again, and so counts as ended too.
    const bool lastHasEnded = _currentProcess && !_currentProcess->IsActiavte();
    if (lastHasEnded || info.IsClear() || !IsConditionMet(info)) return;
    _currentProcess = &info;
    info.Activate();
}

bool TutorialManager::IsConditionMet(const TutorialInfo& info) const {
    if (info.Row().Condition != "TutorialClear") return true;
    const TutorialInfo* earlier = _tutorials.Find(info.Row().Value);
    // An unknown key in Value leaves the condition unmet.
    return earlier && earlier->IsClear();
}

void TutorialManager::AddTutorialObject(ITutorialObjectAble& target) {
    for (const std::string& key : target.StepKey()) {
        // A new key gets an empty entry here, and an empty Ref counts as free.
        Ref<ITutorialObjectAble>& holder = _objectDictionary[key];
        if (holder) {
            Log::Error("튜토리얼 키 중복 {}", key);
        } else {
            holder = target;
        }
    }
}

void TutorialManager::RemoveTutorialObject(const ITutorialObjectAble& target) {
    for (const std::string& key : target.StepKey()) _objectDictionary.erase(key);
}

ITutorialObjectAble* TutorialManager::GetStepObject(std::string_view stepKey) const {
    const auto found = _objectDictionary.find(stepKey);
    return found == _objectDictionary.end() ? nullptr : found->second.Get();
}

void TutorialManager::LoadUserData(const TutorialData* record) {
    if (!record || !record->data) return;
    _tutorials.Load(*record->data, [](const std::string& key) {
        Log::Error("TutorialManager 해당 키 존재하지 않음 {}", key);
    });
}

TutorialData TutorialManager::SaveUserData() const {
    return {{}, _tutorials.Save(&TutorialInfo::IsClear)};
}

} // namespace brimvale
