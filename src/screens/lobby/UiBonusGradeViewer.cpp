/*
 * Shows the current level's rate, cost and mission time. It redraws on a difficulty change, on an
 * item update and as a registered UI caller, but only a difficulty change also plays the
 * animation. Without a current level the old texts stay.
 */
#include "screens/lobby/UiBonusGradeViewer.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/graphics/Animation.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeText.h"
#include "popups/UiDepthManager.h"
#include "progression/items/ItemManager.h"
#include "screens/lobby/LobbyState.h"

namespace brimvale {

void UiBonusGradeViewer::Created() {
    UiDepthManager::AddUiCaller(*this);
    FollowDifficulty(Bind<&UiBonusGradeViewer::OnUpdateDifficult>(*this));
    // Gold is claimed and spent in the lobby too, which changes whether the cost is red.
    ObjectiveEvent<Item>::AddEvent(EObjectEvent::OnUpdateItem, Bind<&UiBonusGradeViewer::UpdateUi>(*this));
    // Must be read before the first UpdateUi, which may turn the text red; later the normal colour
    // could not be recovered from it.
    _defaultColorConsumProduct = tmpConsumProduct->color;
}

void UiBonusGradeViewer::UpdateUi() {
    const DifficultInfo* level = Modes().GetCurrentDifficult();
    if (!level) return;

    const std::int64_t cost = Modes().GetNeedProduction();
    const Item* gold = GameManager::Instance().ItemManager().GetItem("gold");
    tmpRate->text = "x " + FormatNumber(level->Row().ProductRate);
    tmpConsumProduct->text = "-" + std::to_string(cost);
    // A missing gold item counts as too little.
    tmpConsumProduct->color = gold && gold->IsEnough(cost) ? _defaultColorConsumProduct : kPureRed;
    localizeDesc->SetLocalizeInfo(ETextKey::LobbyTimeDesc,
                                  {FormatNumber(std::trunc(level->Row().MissionTime))});
}

void UiBonusGradeViewer::OnUpdateDifficult() {
    UpdateUi();
    anima->Play();
}

} // namespace brimvale
