/*
 * Shows the artifact panel and carries out its three kinds of draw. The click handlers pass
 * straight on to free functions, which refuse a draw that cannot go ahead, take the payment, and
 * open the result popup. Those functions know nothing of the panel; it follows the items through
 * the events registered in Created, each of which leads to UpdateUi. Created also builds the
 * cells, which UpdateUi later refreshes without adding or removing any.
 */
#include "screens/lobby/UiLobbyArtifact.h"

#include <fmt/core.h>

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "core/utility/SpriteControl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeManager.h"
#include "online/AdManager.h"
#include "popups/UiDepthManager.h"
#include "popups/UiSystemTextPopup.h"
#include "progression/artifacts/ArtifactManager.h"
#include "progression/items/ItemManager.h"
#include "progression/tutorial/TutorialAbleObject.h"
#include "progression/tutorial/TutorialManager.h"
#include "screens/lobby/UiArtifactCell.h"
#include "screens/lobby/UiLobbyArtifactUpgrade.h"
#include "screens/lobby/UiLobbyGacha.h"
#include "tables/TableConfig.h"

namespace brimvale {
namespace {

constexpr std::string_view kAdsDraws = "dailyArtifactAds";
constexpr std::string_view kGoldDraws = "dailyArtifactGold";
constexpr std::string_view kKeys = "artifactKey";
constexpr std::string_view kGold = "gold";

// These names repeat the item keys above after a prefix, so a key that changes has to change here
// too. They cover the four items that UpdateUi reads.
constexpr std::array kItemEvents{"ItemUpdate:dailyArtifactAds", "ItemUpdate:dailyArtifactGold",
                                 "ItemUpdate:gold", "ItemUpdate:artifactKey"};

ArtifactManager& Artifacts() {
    return GameManager::Instance().ArtifactManager();
}

Item* ItemOf(std::string_view key) {
    return GameManager::Instance().ItemManager().GetItem(key);
}

// A missing item counts as 0, so callers can compare the result without a null check.
std::int64_t CountOf(std::string_view key) {
    const Item* item = ItemOf(key);
    return item ? item->Value() : 0;
}

void ReportShort(std::string_view itemKey) {
    UiSystemTextPopup::ShowPopup(UiSystemTextPopup::kNotice, ETextKey::NotEnough_Item,
                                 {LocalizeManager::GetLocalize(itemKey)});
}

/// A draw is refused before anything is paid when every artifact already holds all it can take.
bool CanDraw() {
    if (Artifacts().CanAddRandomExp()) return true;
    UiSystemTextPopup::ShowPopup(UiSystemTextPopup::kNotice, "Notice_NoArtifactToDraw");
    return false;
}

// Without an artifact no popup opens. An empty `repeat` makes the popup hide the part that holds
// its repeat button.
void ShowResult(const ArtifactInfo* drawn, std::function<void()> repeat) {
    if (!drawn) return;
    UiDepthManager::ShowPopup<UiLobbyGacha>("PopupGacha")
        .SetPopup(SpriteControl::GetSprite(drawn->Row().Image), std::move(repeat));
}

/// The draws outlive the panel: the result's repeat button can run one after the panel has been closed.
void DrawForGold() {
    // The daily count and the room for another draw are checked before the gold is touched, so a
    // refusal by either costs nothing. The daily count goes down only once the gold has been paid.
    if (CountOf(kGoldDraws) < 1) return ReportShort(kGoldDraws);
    if (!CanDraw()) return;
    Item* gold = ItemOf(kGold);
    if (!gold || !gold->TryConsum(TableConfig::GetInt(EConfig::DailyArtifactGold))) return ReportShort(kGold);
    // No null check is needed: CountOf gives 0 for a missing item, and the first line has already
    // turned that away.
    ItemOf(kGoldDraws)->Consum(1);
    // The function passes itself as the repeat, so a repeated draw goes through the same checks
    // and pays again.
    ShowResult(Artifacts().AddRandomExp(), DrawForGold);
}

void DrawForKey() {
    if (!CanDraw()) return;
    Item* keys = ItemOf(kKeys);
    // TryConsum is both the check and the payment, so CanDraw has to come before it; otherwise a
    // key could be spent when no artifact can take more.
    if (!keys || !keys->TryConsum(1)) return ReportShort(kKeys);
    ShowResult(Artifacts().AddRandomExp(), DrawForKey);
}

void DrawForAdvertisement() {
    if (CountOf(kAdsDraws) < 1) return ReportShort(kAdsDraws);
    if (!CanDraw()) return;
    // The ticket is taken in the callback, not at the click. The item is looked up and tested
    // again there, because the count checked before the advertisement may have changed by then.
    // The lambda captures nothing, so it does not depend on the panel still being open.
    AdManager::ShowRewardedAd([] {
        Item* tickets = ItemOf(kAdsDraws);
        if (!tickets || !tickets->TryConsum(1)) return ReportShort(kAdsDraws);
        // The null pointer becomes an empty function, so no repeat is offered after an
        // advertisement.
        ShowResult(Artifacts().AddRandomExp(), nullptr);
    });
}

} // namespace

void UiLobbyArtifact::Created() {
    // Read before the first UpdateUi, which may paint this text red; read later, red could be kept
    // as the normal colour.
    _defaultColorProduct = tmpDailyNeedGold->color;
    for (const Ref<Button>& button : btnClose) button->onClick.Add(Bind<&UiLobbyArtifact::Close>(*this));
    btnAds->onClick.Add(Bind<&UiLobbyArtifact::OnClickAds>(*this));
    btnGold->onClick.Add(Bind<&UiLobbyArtifact::OnClickGold>(*this));
    btnKey->onClick.Add(Bind<&UiLobbyArtifact::OnClickKey>(*this));
    for (const char* event : kItemEvents)
        ObjectiveEvent<Item>::AddEvent(event, Bind<&UiLobbyArtifact::OnItemUpdate>(*this));
    GameManager::Instance().TutorialManager().AddTutorialObject(*this);

    // The cells follow the order of the manager's list, which decides the artifact that
    // BtnForTutorial finds first. They have to exist before the tutorial check below, which
    // searches them.
    for (ArtifactInfo* artifact : Artifacts().List()) {
        auto& cell = Instantiate(cellTemplate, &*Content).Require<UiArtifactCell>();
        cell.Object().SetName(artifact->Row().Key);
        cell.Initialize(*this, *artifact);
        _list.emplace_back(cell);
        cell.Object().SetActive(true);
    }
    // The tutorial points at an owned artifact, so it waits until there is one.
    if (tutorial) tutorial->isTutorialActivate = BtnForTutorial() != nullptr;
    UpdateUi();
}

void UiLobbyArtifact::Destroyed() {
    for (const Ref<Button>& button : btnClose) {
        if (button) button->onClick.Remove(Bind<&UiLobbyArtifact::Close>(*this));
    }
    btnAds->onClick.Remove(Bind<&UiLobbyArtifact::OnClickAds>(*this));
    btnGold->onClick.Remove(Bind<&UiLobbyArtifact::OnClickGold>(*this));
    btnKey->onClick.Remove(Bind<&UiLobbyArtifact::OnClickKey>(*this));
    for (const char* event : kItemEvents)
        ObjectiveEvent<Item>::RemoveEvent(event, Bind<&UiLobbyArtifact::OnItemUpdate>(*this));
    // The panel may be destroyed when the game manager is already gone, so the manager is reached
    // only while it exists.
    if (GameManager::HasInstance()) GameManager::Instance().TutorialManager().RemoveTutorialObject(*this);
}

Button* UiLobbyArtifact::BtnForTutorial() const {
    for (const Ref<UiArtifactCell>& cell : _list) {
        if (cell && cell->ArtifactInfo && cell->ArtifactInfo->IsOwn()) return cell->btn.Get();
    }
    // With no owned artifact, TargetTransform passes this null on, and Created leaves the tutorial
    // inactive.
    return nullptr;
}

SceneObject* UiLobbyArtifact::TargetTransform() const {
    Button* button = BtnForTutorial();
    return button ? &button->Object() : nullptr;
}

void UiLobbyArtifact::UpdateUi() {
    tmpDailyAdsCount->text =
        fmt::format("{}/{}", CountOf(kAdsDraws), TableConfig::GetInt(EConfig::DailyArtifactAdsCount));
    tmpDailyGoldCount->text =
        fmt::format("{}/{}", CountOf(kGoldDraws), TableConfig::GetInt(EConfig::DailyArtifactGoldCount));
    const int price = TableConfig::GetInt(EConfig::DailyArtifactGold);
    tmpDailyNeedGold->text = std::to_string(price);
    // Holding exactly the price is enough: at a price of 100, 99 gold shows red and 100 shows the
    // normal colour.
    tmpDailyNeedGold->color = CountOf(kGold) < price ? kPureRed : _defaultColorProduct;
    const std::int64_t keys = CountOf(kKeys);
    // No keys reads as a dash, not as 0.
    tmpKeyCount->text = keys == 0 ? "-" : std::to_string(keys);
    for (const Ref<UiArtifactCell>& cell : _list) {
        if (cell) cell->UpdateUi();
    }
}

void UiLobbyArtifact::OnSelect(const UiArtifactCell& cell) {
    // Keeps a second press from opening another popup over the first. Nothing in this class clears
    // _selectPopup, so the test relies on the reference reading as empty once its popup is gone.
    if (_selectPopup || !cell.ArtifactInfo) return;
    auto& popup = UiDepthManager::ShowPopup<UiLobbyArtifactUpgrade>("LobbyPopupArtiUpgrade");
    _selectPopup = popup;
    popup.SetInfo(*cell.ArtifactInfo);
}

void UiLobbyArtifact::OnClickAds() {
    DrawForAdvertisement();
}

void UiLobbyArtifact::OnClickGold() {
    DrawForGold();
}

void UiLobbyArtifact::OnClickKey() {
    DrawForKey();
}

} // namespace brimvale
