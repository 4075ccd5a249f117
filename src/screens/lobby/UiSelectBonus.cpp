/*
 * Numbers the level buttons from 0 in list order, and redraws them together on creation and
 * through FollowDifficulty.
 */
#include "screens/lobby/UiSelectBonus.h"

#include "engine/ui/Button.h"
#include "screens/lobby/LobbyState.h"
#include "screens/lobby/UiSelectBonusButton.h"

namespace brimvale {

Button* UiSelectBonus::BtnForTutorial() const {
    return btns.empty() ? nullptr : btns.front()->btnSelect.Get();
}

void UiSelectBonus::Created() {
    LobbyTutorialTarget::Created();
    int number = 0;
    // Must precede UpdateUi, since each button finds its level by this number.
    for (const auto& button : btns) button->Number = number++;
    FollowDifficulty(Bind<&UiSelectBonus::UpdateUi>(*this));
    UpdateUi();
}

void UiSelectBonus::UpdateUi() {
    for (const auto& button : btns) button->UpdateUi();
}

} // namespace brimvale
