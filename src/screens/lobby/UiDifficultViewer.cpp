/*
 * Steps through the difficulty modes and starts a run. The arrow buttons go through Browse, which
 * only writes the new mode to the shared mode manager and leaves the label alone. The label is
 * drawn by UpdateUi, which runs at Started and is handed to FollowDifficulty in Created, and which
 * reads the mode back from the manager.
 */
#include "screens/lobby/UiDifficultViewer.h"

#include <algorithm>

#include "gameplay/run/LobbyController.h"
#include "localization/LocalizeText.h"
#include "progression/profile/UserProfileInfoManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "screens/lobby/LobbyState.h"

namespace brimvale {
namespace {

constexpr const auto& kOrder = GameDifficultModeManager::kModeOrder;

ETextKey LabelOf(EDifficulty mode) {
    switch (mode) {
        case EDifficulty::easy: return ETextKey::T_Dec_12;
        case EDifficulty::normal: return ETextKey::T_Dec_13;
        case EDifficulty::gem: return ETextKey::Challenge;
        case EDifficulty::very_hard: return ETextKey::SocialLifeVeryHard;
    }
    return ETextKey::None;
}

} // namespace

void UiDifficultViewer::Created() {
    LobbyTutorialTarget::Created();
    FollowDifficulty(Bind<&UiDifficultViewer::UpdateUi>(*this));
    ObjectiveEvent<UserProfileInfoManager>::AddEvent(EObjectEvent::OnUpdateSynchronization,
                                                     Bind<&UiDifficultViewer::RequestTutorial>(*this));
    btnStart->onClick.Add(Bind<&UiDifficultViewer::OnClickStart>(*this));
    if (btnPrev) btnPrev->onClick.Add(Bind<&UiDifficultViewer::OnClickPrev>(*this));
    if (btnNext) btnNext->onClick.Add(Bind<&UiDifficultViewer::OnClickNext>(*this));
}

void UiDifficultViewer::UpdateUi() {
    const EDifficulty mode = Modes().CurrentMainDifficulty();
    // The position is the distance from the start of kOrder. A mode that is not in the order would
    // give kOrder's size, one past the last place.
    _currentIndex = static_cast<int>(std::ranges::find(kOrder, mode) - kOrder.begin());
    localizeDifficult->SetLocalizeInfo(LabelOf(mode));
}

void UiDifficultViewer::Browse(int step) {
    constexpr int kCount = kOrder.size();
    // Adding the count keeps the left side of the remainder from going negative on a step back.
    // With four modes, stepping back from 0 gives (0 - 1 + 4) % 4 = 3, and stepping on from 3
    // gives 8 % 4 = 0.
    _currentIndex = (_currentIndex + step + kCount) % kCount;
    Modes().SetMainDifficulty(_currentIndex);
}

void UiDifficultViewer::OnClickStart() {
    GameManager::Instance().LobbyController().GameStart();
}

void UiDifficultViewer::RequestTutorial() {
    if (!stepKey.empty()) GameManager::Instance().TutorialManager().RequestTutorial("st");
}

} // namespace brimvale
