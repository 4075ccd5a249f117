/*
 * Shows one shop product and runs its purchase. Created finds the product by productKey and
 * subscribes to OnUpdateProduct, and UpdateUi draws from the product found. A click starts a
 * coroutine that waits for the purchase request and then redraws the cell, whatever the outcome.
 */
#include "screens/lobby/UiShopProductCell.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "core/utility/ExCoroutine.h"
#include "engine/base/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeManager.h"
#include "progression/shop/ProductManager.h"

namespace brimvale {
namespace {

std::string PriceOf(const RowProduct& row) {
    // Gifts cost nothing, and say so.
    if (row.ProductType == "cash") return LocalizeManager::GetLocalize("Label_Free");
    // std::llround takes halves away from zero, so a price of 4.5 is shown as 5.
    return FormatGrouped(std::llround(row.Price));
}

} // namespace

void UiShopProductCell::Created() {
    btnPurchase->onClick.Add(Bind<&UiShopProductCell::OnClickPurchase>(*this));
    ObjectiveEvent<brimvale::ProductInfo>::AddEvent(EObjectEvent::OnUpdateProduct,
                                                    Bind<&UiShopProductCell::OnUpdateProduct>(*this));
    Initialize();
}

void UiShopProductCell::Destroyed() {
    btnPurchase->onClick.Remove(Bind<&UiShopProductCell::OnClickPurchase>(*this));
    ObjectiveEvent<brimvale::ProductInfo>::RemoveEvent(EObjectEvent::OnUpdateProduct,
                                                       Bind<&UiShopProductCell::OnUpdateProduct>(*this));
}

void UiShopProductCell::Initialize() {
    // Draws nothing yet. If no product is found, UpdateUi and the click both return early.
    ProductInfo = GameManager::Instance().ProductManager().GetProductInfo(productKey);
}

void UiShopProductCell::UpdateUi() {
    if (!ProductInfo) return;
    const RowProduct& row = ProductInfo->Row();
    const std::string left = ProductInfo->PurchaseToString();
    // The four labels are optional, so a layout may show the count after the name, in a label of
    // its own, or both.
    if (tmpName) tmpName->text = LocalizeManager::GetLocalize(row.Name) + " " + left;
    const std::string price = PriceOf(row);
    if (tmpPrice) tmpPrice->text = price;
    if (tmpPriceAndCount) tmpPriceAndCount->text = price;
    if (tmpCount) tmpCount->text = left;
    const bool isPurchasable = ProductInfo->IsEnablePurchased();
    // One of the two buttons is shown at a time, depending on whether the product can be bought
    // now.
    btnPurchase->Object().SetActive(isPurchasable);
    btnClosePurchase->Object().SetActive(!isPurchasable);
}

void UiShopProductCell::OnClickPurchase() {
    // The progress flag belongs to the manager, so a purchase under way blocks the other cells
    // too.
    if (!ProductInfo || GameManager::Instance().ProductManager().IsPurchaseProgress()) return;
    ExCoroutine::ExStartCoroutine(WaitForPdouctResult(*this, ProductInfo));
}

// Both Refs are taken by value so that they live in the coroutine's own frame across the wait;
// plain references could outlive what they point to.
Routine UiShopProductCell::WaitForPdouctResult(Ref<UiShopProductCell> cell,
                                               Ref<brimvale::ProductInfo> product) {
    if (product) co_await product->RequestPurchase();
    // The panel may have been closed meanwhile, and the cell with it.
    if (cell) cell->UpdateUi();
}

} // namespace brimvale
