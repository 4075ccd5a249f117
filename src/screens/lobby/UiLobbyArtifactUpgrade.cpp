/*
 * Shows one artifact, steps through the manager's list in a circle, and pays gold to level the
 * artifact shown. SetInfo binds an artifact and redraws; the arrows look up the bound artifact's
 * place in the list and hand its neighbour to SetInfo. UpdateUi also runs on artifact update
 * events and after each upgrade attempt, and does nothing until an artifact is bound. Created
 * draws nothing, so whoever opens the popup has to call SetInfo.
 */
#include "screens/lobby/UiLobbyArtifactUpgrade.h"

#include <fmt/core.h>

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "core/utility/SpriteControl.h"
#include "engine/base/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeManager.h"
#include "popups/UiSystemTextPopup.h"
#include "progression/artifacts/ArtifactManager.h"
#include "progression/items/ItemManager.h"
#include "screens/lobby/UiArtifactCell.h"

namespace brimvale {
namespace {

const std::vector<ArtifactInfo*>& Artifacts() {
    return GameManager::Instance().ArtifactManager().List();
}

Item* Gold() {
    return GameManager::Instance().ItemManager().GetItem("gold");
}

} // namespace

void UiLobbyArtifactUpgrade::Created() {
    for (const Ref<Button>& button : btnClose)
        button->onClick.Add(Bind<&UiLobbyArtifactUpgrade::Close>(*this));
    // Taken here, before SetInfo can lead to a redraw that paints the price red.
    _defaultColorProduct = tmpProductValue->color;
    btnUpgrade->onClick.Add(Bind<&UiLobbyArtifactUpgrade::OnClickUpgrade>(*this));
    btnLeft->onClick.Add(Bind<&UiLobbyArtifactUpgrade::OnClickLeft>(*this));
    btnRight->onClick.Add(Bind<&UiLobbyArtifactUpgrade::OnClickRight>(*this));
    ObjectiveEvent<brimvale::ArtifactInfo>::AddEvent(
        EObjectEvent::OnUpdateArtifactInfo, Bind<&UiLobbyArtifactUpgrade::OnUpdateArtifactInfo>(*this));
}

void UiLobbyArtifactUpgrade::Destroyed() {
    for (const Ref<Button>& button : btnClose) {
        if (button) button->onClick.Remove(Bind<&UiLobbyArtifactUpgrade::Close>(*this));
    }
    btnUpgrade->onClick.Remove(Bind<&UiLobbyArtifactUpgrade::OnClickUpgrade>(*this));
    btnLeft->onClick.Remove(Bind<&UiLobbyArtifactUpgrade::OnClickLeft>(*this));
    btnRight->onClick.Remove(Bind<&UiLobbyArtifactUpgrade::OnClickRight>(*this));
    ObjectiveEvent<brimvale::ArtifactInfo>::RemoveEvent(
        EObjectEvent::OnUpdateArtifactInfo, Bind<&UiLobbyArtifactUpgrade::OnUpdateArtifactInfo>(*this));
}

void UiLobbyArtifactUpgrade::SetInfo(brimvale::ArtifactInfo& info) {
    ArtifactInfo = info;
    UpdateUi();
}

void UiLobbyArtifactUpgrade::UpdateUi() {
    if (!ArtifactInfo) return;
    const brimvale::ArtifactInfo& info = *ArtifactInfo;
    imgIcon->sprite = SpriteControl::GetSprite(info.Row().Image);
    tmpName->text = LocalizeManager::GetLocalize(info.Row().Name);
    tmpDesc->text = info.GetDescToString();
    ShowArtifactGrowth(info, *tmpLv, *tmpProgress, *slider);

    const std::int64_t price = info.ProductForLevel();
    tmpProductValue->text =
        info.IsMaxLevel() ? LocalizeManager::GetLocalize(ETextKey::T_MAX) : FormatGrouped(price);
    const Item* gold = Gold();
    // A missing gold item is treated like too little gold, so the price turns red.
    tmpProductValue->color = gold && gold->IsEnough(price) ? _defaultColorProduct : kPureRed;
}

void UiLobbyArtifactUpgrade::OnClickLeft() {
    const auto& list = Artifacts();
    if (list.empty()) return;
    const auto found = std::ranges::find(list, ArtifactInfo.Get());
    std::size_t position = static_cast<std::size_t>(found - list.begin());
    // The first place and an artifact that is not in the list are both moved to the list's size,
    // so the step back lands on the last entry. With 5 artifacts, position 0 becomes 5 and opens
    // 4, while position 3 opens 2.
    if (found == list.end() || position == 0) position = list.size();
    SetInfo(*list[position - 1]);
}

void UiLobbyArtifactUpgrade::OnClickRight() {
    const auto& list = Artifacts();
    // An empty list has no neighbour to show, and the remainder below would divide by zero.
    if (list.empty()) return;
    const auto found = std::ranges::find(list, ArtifactInfo.Get());
    // An artifact that is not in the list leads to the first entry. Otherwise the remainder wraps
    // the end round: with 5 artifacts, index 4 gives 5 % 5 = 0.
    const std::size_t next = found == list.end() ? 0 : static_cast<std::size_t>(found - list.begin()) + 1;
    SetInfo(*list[next % list.size()]);
}

void UiLobbyArtifactUpgrade::OnClickUpgrade() {
    if (!ArtifactInfo) return;
    // Experience is tested before gold, because TryConsum in the next branch already takes the
    // payment. In the other order, gold could be spent on a level that the artifact is not ready
    // for.
    if (!ArtifactInfo->IsEnableLevelUp()) {
        UiSystemTextPopup::ShowPopup(UiSystemTextPopup::kNotice, ETextKey::NotEnough_Exp);
    } else if (Item* gold = Gold(); gold && gold->TryConsum(ArtifactInfo->ProductForLevel())) {
        ArtifactInfo->TryLevelUp();
    } else {
        UiSystemTextPopup::ShowPopup(UiSystemTextPopup::kNotice, ETextKey::NotEnough_Item,
                                     {LocalizeManager::GetLocalize("gold")});
    }
    // Runs after a refusal as well as after a level, so the popup shows the current state either
    // way.
    UpdateUi();
}

} // namespace brimvale
