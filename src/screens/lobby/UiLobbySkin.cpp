/*
 * Builds one cell for each avatar and lets the player browse, wear and buy them. _currentIndex is
 * the browsed place, shared by the arrows, the cell clicks and the two action buttons; it can
 * differ from the avatar being worn. Cells are made in the order of the avatar manager's list, so
 * one index serves both lists. The browsing handlers move the index and call UpdateUi, which
 * redraws the cells and then the details of the browsed skin; an OnUpdateAvatarInfo event takes
 * the same path.
 */
#include "screens/lobby/UiLobbySkin.h"

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "core/utility/SpriteControl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeManager.h"
#include "popups/UiSystemTextPopup.h"
#include "progression/skins/AvatarManager.h"
#include "screens/lobby/UiLobbySkinCell.h"
#include "screens/widgets/UiItemIndicator.h"

namespace brimvale {
namespace {

AvatarManager& Avatars() {
    return GameManager::Instance().AvatarManager();
}

/// Shows the first `count` stars of the row.
void ShowStars(SceneObject& row, int count) {
    // A count of 3 in a row of 5 shows stars 0, 1 and 2. A count of zero or less hides them all,
    // and one above the row's length shows them all.
    const auto& stars = row.Children();
    for (std::size_t index = 0; index < stars.size(); ++index)
        stars[index]->SetActive(static_cast<int>(index) < count);
}

} // namespace

void UiLobbySkin::Created() {
    ObjectiveEvent<AvatarInfo>::AddEvent(EObjectEvent::OnUpdateAvatarInfo,
                                         Bind<&UiLobbySkin::OnUpdateAvatarInfo>(*this));
    for (const Ref<Button>& button : btnClose) button->onClick.Add(Bind<&UiLobbySkin::Close>(*this));
}

void UiLobbySkin::Destroyed() {
    ObjectiveEvent<AvatarInfo>::RemoveEvent(EObjectEvent::OnUpdateAvatarInfo,
                                            Bind<&UiLobbySkin::OnUpdateAvatarInfo>(*this));
    for (const Ref<Button>& button : btnClose) {
        if (button) button->onClick.Remove(Bind<&UiLobbySkin::Close>(*this));
    }
    // These four were connected by InitializeButtons, which runs from Started, and not by Created.
    if (btnPrev) btnPrev->onClick.Remove(Bind<&UiLobbySkin::OnClickPrev>(*this));
    if (btnNext) btnNext->onClick.Remove(Bind<&UiLobbySkin::OnClickNext>(*this));
    if (btnSelect) btnSelect->onClick.Remove(Bind<&UiLobbySkin::OnClickSelect>(*this));
    if (btnBuy) btnBuy->onClick.Remove(Bind<&UiLobbySkin::OnClickBuy>(*this));
    // The indicator follows an item's changes until it is told to stop.
    if (indicator && indicator->IsInitialize()) indicator->Dispose();
}

// Meant to run once, since another call would append a second set of cells to _list. The flag is
// set before UpdateUi, which returns at once while it is false.
void UiLobbySkin::Initialize() {
    InitializeButtons();
    InitializeCell();
    InitializeFunctionUi();
    // A negative index such as -1 opens the panel on the first skin.
    _currentIndex = std::max(0, Avatars().AvatarIndex());
    _isInitialized = true;
    UpdateUi();
}

void UiLobbySkin::InitializeButtons() {
    if (btnPrev) btnPrev->onClick.Add(Bind<&UiLobbySkin::OnClickPrev>(*this));
    if (btnNext) btnNext->onClick.Add(Bind<&UiLobbySkin::OnClickNext>(*this));
    if (btnSelect) btnSelect->onClick.Add(Bind<&UiLobbySkin::OnClickSelect>(*this));
    if (btnBuy) btnBuy->onClick.Add(Bind<&UiLobbySkin::OnClickBuy>(*this));
}

void UiLobbySkin::InitializeCell() {
    for (AvatarInfo* skin : Avatars().List()) {
        auto& cell = Instantiate(cellTemplate, &*Content).Require<UiLobbySkinCell>();
        cell.Object().SetName(skin->Row().Key);
        cell.Initialize(*this, *skin);
        _list.emplace_back(cell);
        // Activated last, once the cell has its skin and its first draw.
        cell.Object().SetActive(true);
    }
}

void UiLobbySkin::InitializeFunctionUi() {
    // Only a starting key; UpdateFunctionUi replaces it with the product that the browsed skin
    // costs.
    indicator->Initialize("gold");
}

// Null when the list is empty, the index is out of range or the cell is gone.
AvatarInfo* UiLobbySkin::Browsed() const {
    if (_currentIndex < 0 || _currentIndex >= std::ssize(_list)) return nullptr;
    const Ref<UiLobbySkinCell>& cell = _list[static_cast<std::size_t>(_currentIndex)];
    return cell ? cell->Info.Get() : nullptr;
}

void UiLobbySkin::UpdateUi() {
    // Purchases elsewhere can come before the panel has built its cells.
    if (!_isInitialized) return;
    for (const Ref<UiLobbySkinCell>& cell : _list) {
        if (cell) cell->UpdateUi();
    }
    const AvatarInfo* skin = Browsed();
    // The helpers below use Browsed() without a check, so they may run only after this return has
    // been passed.
    if (!skin) return;
    imgInterface->sprite = SpriteControl::GetSprite(skin->Row().Thumnail);
    UpdateButtonStates();
    UpdateInterface();
    // An owned skin has no price to show, so the indicator keeps its last key and value.
    if (!skin->IsOwn()) UpdateFunctionUi();
}

void UiLobbySkin::UpdateButtonStates() {
    // With a single skin both arrows would lead back to it.
    const bool canBrowse = _list.size() > 1;
    if (btnPrev) btnPrev->SetInteractable(canBrowse);
    if (btnNext) btnNext->SetInteractable(canBrowse);
    const bool isOwn = Browsed()->IsOwn();
    btnSelect->Object().SetActive(isOwn);
    if (btnBuy) btnBuy->Object().SetActive(!isOwn);
}

void UiLobbySkin::UpdateInterface() {
    const RowAvatar& row = Browsed()->Row();
    ShowStars(*contentSpeedStar, row.DisplaySpeed);
    ShowStars(*contentStaminaStar, row.DisplayStamina);
    tmpName->text = LocalizeManager::GetLocalize(row.Name);
    tmpDesc->text = LocalizeManager::GetLocalize(row.Desc);
}

void UiLobbySkin::UpdateFunctionUi() {
    const RowAvatar& row = Browsed()->Row();
    indicator->SetNewKey(row.Product);
    indicator->SetValue(row.Price);
}

void UiLobbySkin::OnClickPrev() {
    if (_list.empty()) return;
    // Wraps at the start: with 4 skins, going back from 0 gives 3.
    _currentIndex = _currentIndex == 0 ? static_cast<int>(_list.size()) - 1 : _currentIndex - 1;
    UpdateUi();
}

void UiLobbySkin::OnClickNext() {
    if (_list.empty()) return;
    // Wraps at the end: with 4 skins, 3 + 1 reaches the size, so the index returns to 0.
    _currentIndex = _currentIndex + 1 >= std::ssize(_list) ? 0 : _currentIndex + 1;
    UpdateUi();
}

void UiLobbySkin::OnClickCell(const UiLobbySkinCell& cell) {
    for (std::size_t index = 0; index < _list.size(); ++index) {
        // Cells are matched by identity; one that is not in the list leaves the index unchanged.
        if (_list[index] == &cell) _currentIndex = static_cast<int>(index);
    }
    UpdateUi();
}

void UiLobbySkin::OnClickSelect() {
    if (_list.empty()) return;
    // Passes the browsed place straight to the manager, which holds true only while _list keeps
    // the manager's order.
    Avatars().SetCurrentSkin(_currentIndex);
    UpdateUi();
}

void UiLobbySkin::OnClickBuy() {
    AvatarInfo* skin = Browsed();
    // A successful purchase ends here without a redraw of its own; the panel redraws on
    // OnUpdateAvatarInfo. A refusal names the skin's product in the notice.
    if (!skin || skin->TryBuy()) return;
    UiSystemTextPopup::ShowPopup(UiSystemTextPopup::kNotice, ETextKey::NotEnough_Item,
                                 {LocalizeManager::GetLocalize(skin->Row().Product)});
}

} // namespace brimvale
