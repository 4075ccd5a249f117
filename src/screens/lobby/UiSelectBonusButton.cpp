/*
 * Ties one button to the level given by the current main difficulty and its own Number. The level
 * is looked up again for each redraw and click, so nothing stored here goes stale when the mode
 * changes.
 */
#include "screens/lobby/UiSelectBonusButton.h"

#include "engine/base/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "gameplay/run/LobbyController.h"
#include "localization/LocalizeText.h"
#include "screens/lobby/LobbyState.h"

namespace brimvale {

void UiSelectBonusButton::UpdateUi() {
    const DifficultInfo* level = Level();
    // Set in both cases before the return, so a hidden button comes back once its level exists.
    Object().SetActive(level != nullptr);
    if (!level) return;

    localizeMissionTime->SetLocalizeInfo(ETextKey::T_Sec,
                                         {std::to_string(RoundHalfToEven(level->Row().MissionTime))});
    goSelected->SetActive(level->Row().SubDifficult == Modes().CurrentSubDifficulty());
}

void UiSelectBonusButton::Created() {
    btnSelect->onClick.Add(Bind<&UiSelectBonusButton::OnClickSelect>(*this));
    FollowDifficulty(Bind<&UiSelectBonusButton::UpdateUi>(*this));
}

void UiSelectBonusButton::OnClickSelect() {
    if (const DifficultInfo* level = Level())
        GameManager::Instance().LobbyController().ChangeRewardRate(*level, Number);
}

const DifficultInfo* UiSelectBonusButton::Level() const {
    // Number serves directly as the ESubDifficulty value, and a null result means there is no such
    // level.
    return Modes().GetTargetDifficult(Modes().CurrentMainDifficulty(), static_cast<ESubDifficulty>(Number));
}

} // namespace brimvale
