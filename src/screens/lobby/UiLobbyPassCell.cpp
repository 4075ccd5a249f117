/*
 * Shows one pass step and passes a claim on to the pass manager. Initialize stores the step and
 * its place in the row, and UpdateUi redraws the cell from that stored step, both then and on an
 * OnUpdatePass event. A click changes nothing in the cell itself; it asks the manager for the
 * reward by category.
 */
#include "screens/lobby/UiLobbyPassCell.h"

#include <fmt/core.h>

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "engine/base/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/pass/PassManager.h"

namespace brimvale {
namespace {

// A track without reward info gets an empty icon and a blank amount, so nothing from an earlier
// step stays visible. A RewardValue of 50 reads "x50".
void ShowReward(const PassRewardInfo& reward, Image& icon, Text& amount) {
    const RewardInfo* info = reward.RewardInfo();
    icon.sprite = info ? info->GetIconSprite() : nullptr;
    amount.text = info ? fmt::format("x{}", info->Row().RewardValue) : "";
}

} // namespace

void UiLobbyPassCell::Created() {
    for (const Ref<Button>& button : btnGetReward)
        button->onClick.Add(Bind<&UiLobbyPassCell::OnClickGetReward>(*this));
    ObjectiveEvent<std::string>::AddEvent(EObjectEvent::OnUpdatePass,
                                          Bind<&UiLobbyPassCell::OnUpdatePass>(*this));
}

void UiLobbyPassCell::Destroyed() {
    for (const Ref<Button>& button : btnGetReward)
        button->onClick.Remove(Bind<&UiLobbyPassCell::OnClickGetReward>(*this));
    // Mirrors Created, so that the static event keeps no handler bound to this cell.
    ObjectiveEvent<std::string>::RemoveEvent(EObjectEvent::OnUpdatePass,
                                             Bind<&UiLobbyPassCell::OnUpdatePass>(*this));
}

void UiLobbyPassCell::Initialize(brimvale::PassInfo& passInfo, int index) {
    PassInfo = passInfo;
    Index = index;
    UpdateUi();
}

void UiLobbyPassCell::UpdateUi() {
    // The cell listens from Created on, so an update can arrive before Initialize has given it a
    // step.
    if (!PassInfo) return;
    const brimvale::PassInfo& step = *PassInfo;
    const bool isComplete = step.IsComplete();
    const bool isPurchased = step.CategoryInfo().IsPurchased();

    goLine->SetActive(Index != 0);
    if (Index > 0) goFill->SetActive(isComplete);
    btnGetReward[0]->Object().SetActive(isComplete && !step.NormalRewardInfo().IsRewarded());
    // The premium claim also needs the purchase: a complete, unclaimed step in an unpurchased
    // category offers the left button only.
    btnGetReward[1]->Object().SetActive(isComplete && !step.PremiumRewardInfo().IsRewarded() && isPurchased);
    tmpTargetValue->text = FormatNumber(step.Row().Timer);
    ShowReward(step.NormalRewardInfo(), *leftIcon, *tmpLeftValue);
    ShowReward(step.PremiumRewardInfo(), *rightIcon, *tmpRightValue);
    leftLock->SetActive(false);
    rightLock->SetActive(!isPurchased);
    isLeftRewarded->SetActive(step.NormalRewardInfo().IsRewarded());
    isRightRewarded->SetActive(step.PremiumRewardInfo().IsRewarded());
}

void UiLobbyPassCell::OnClickGetReward() {
    if (PassInfo) GameManager::Instance().PassManager().GetReward(PassInfo->Row().Category);
}

} // namespace brimvale
