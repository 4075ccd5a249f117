/*
 * Draws a goal from the Look that a derived cell fills in, and passes a press on the reward button
 * to that cell's OnReward.
 */
#include "screens/lobby/UiGoalCell.h"

#include <fmt/core.h>

#include "core/utility/SpriteControl.h"
#include "engine/base/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeText.h"

namespace brimvale {

void UiGoalCell::Created() {
    btnReward->onClick.Add(Bind<&UiGoalCell::OnClickReward>(*this));
}

void UiGoalCell::Destroyed() {
    btnReward->onClick.Remove(Bind<&UiGoalCell::OnClickReward>(*this));
}

void UiGoalCell::Show(const Look& look) {
    localizeDesc->SetLocalizeInfo(look.desc, {FormatGrouped(look.target)});
    // The button is hidden, not greyed out. With both flags false, neither the button nor the
    // claimed mark shows.
    btnReward->Object().SetActive(look.isClaimable);
    goIsRewarded->SetActive(look.isClaimed);
    imgRewardIcon->sprite = SpriteControl::GetSprite(look.thumbnail);
    tmpReward->text = fmt::format("x{}", look.amount);
}

} // namespace brimvale
