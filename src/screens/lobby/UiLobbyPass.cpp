/*
 * Runs the pass panel, which shows one category at a time. Initialize opens the normal tab and
 * connects the buttons; a tab press goes through ChangeCategory, which switches the tab's look and
 * has InitializeCategory replace the cells. Dispose disconnects the buttons and removes the cells
 * that are left.
 */
#include "screens/lobby/UiLobbyPass.h"

#include "core/GameManager.h"
#include "core/events/EReddotKey.h"
#include "core/events/ObjectiveEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "localization/LocalizeText.h"
#include "progression/pass/PassManager.h"
#include "screens/lobby/UiLobbyPassCell.h"

namespace brimvale {

void UiLobbyPass::Initialize() {
    ChangeCategory("normal");
    btnNormal->onClick.Add(Bind<&UiLobbyPass::OnClickNormal>(*this));
    btnHard->onClick.Add(Bind<&UiLobbyPass::OnClickHard>(*this));
    for (const Ref<Button>& button : btnClose) button->onClick.Add(Bind<&UiLobbyPass::Close>(*this));
}

void UiLobbyPass::Dispose() {
    btnNormal->onClick.Remove(Bind<&UiLobbyPass::OnClickNormal>(*this));
    btnHard->onClick.Remove(Bind<&UiLobbyPass::OnClickHard>(*this));
    for (const Ref<Button>& button : btnClose) {
        if (button) button->onClick.Remove(Bind<&UiLobbyPass::Close>(*this));
    }
    DisposeCategory();
}

void UiLobbyPass::Enabled() {
    // Raised each time the panel is enabled, not just when it is created.
    ObjectiveEvent<EReddotKey>::OnEvent(EObjectEvent::OnDisableReddot, {EReddotKey::Pass});
}

void UiLobbyPass::ChangeCategory(std::string_view category) {
    // Any name other than "normal" gets the look of the hard tab, while the name itself is still
    // what the manager is asked for.
    const bool isNormal = category == "normal";
    goNormal->SetActive(isNormal);
    goHard->SetActive(!isNormal);
    localizeDesc->SetLocalizeInfo(isNormal ? ETextKey::T_Dec_9 : ETextKey::T_Dec_10);
    InitializeCategory(category);
}

void UiLobbyPass::DisposeCategory() {
    for (const Ref<UiLobbyPassCell>& cell : cells) {
        if (!cell) continue;
        // It goes at the end of the frame; until then it must not take a place in the list.
        cell->Object().SetActive(false);
        cell->Object().Destroy();
    }
    cells.clear();
}

void UiLobbyPass::InitializeCategory(std::string_view category) {
    PassManager& passes = GameManager::Instance().PassManager();
    CurrentCategory = passes.GetCategory(category);
    // The old cells go before new ones are made, so `cells` holds the steps of one category only.
    DisposeCategory();
    // A category without a list leaves the tab empty; the cover and the layout are still brought
    // up to date.
    if (const std::vector<PassInfo*>* steps = passes.GetPassForCategory(category)) {
        for (std::size_t index = 0; index < steps->size(); ++index) {
            PassInfo& step = *(*steps)[index];
            auto& cell = Instantiate(cellTemplate, &*content).Require<UiLobbyPassCell>();
            cell.Object().SetName(step.Row().Key);
            cell.Initialize(step, static_cast<int>(index));
            cells.emplace_back(cell);
        }
    }
    // The cover comes off only for a category that exists and has been purchased; an unknown one
    // stays covered.
    pass->SetActive(!CurrentCategory || !CurrentCategory->IsPurchased());
    // Runs once, after the old cells are hidden and the new ones are in place, so the layout
    // counts the right cells.
    LayoutGroup::ArrangeAll();
}

} // namespace brimvale
