/*
 * Keeps one ProductInfo for each row of the product table and follows their purchases. Initialize
 * builds the offers, which subscribe themselves to period events, and listens for the start and
 * finish events that RequestPurchase raises; these switch one flag shared by all offers. Dispose
 * undoes the subscriptions. Saved counts are matched to offers by key, so Initialize has to come
 * before LoadUserData.
 */
#include "progression/shop/ProductManager.h"

#include "core/events/ObjectiveEvent.h"
#include "engine/base/Log.h"
#include "tables/Tables.h"

namespace brimvale {

void ProductManager::Initialize() {
    for (const RowProduct& row : Tables::Product()) _products.Add(row.Key, row).Initialize();
    ObjectiveEvent<ProductInfo>::AddEvent(EObjectEvent::OnStartRequestPurchase,
                                          Bind<&ProductManager::OnStartProgress>(*this));
    ObjectiveEvent<ProductInfo>::AddEvent(EObjectEvent::OnFinishedRequestPurchase,
                                          Bind<&ProductManager::OnFinishedProgress>(*this));
    _isInitialized = true;
}

void ProductManager::Dispose() {
    // The offers hold subscriptions of their own, and a period event could otherwise still reach
    // them.
    for (ProductInfo* product : List()) product->Dispose();
    ObjectiveEvent<ProductInfo>::RemoveEvent(EObjectEvent::OnStartRequestPurchase,
                                             Bind<&ProductManager::OnStartProgress>(*this));
    ObjectiveEvent<ProductInfo>::RemoveEvent(EObjectEvent::OnFinishedRequestPurchase,
                                             Bind<&ProductManager::OnFinishedProgress>(*this));
}

ProductInfo* ProductManager::GetProductInfo(std::string_view key) const {
    ProductInfo* product = _products.Find(key);
    if (!product) Log::Error("해당하는 productKey값 없음 {}", key);
    return product;
}

void ProductManager::LoadUserData(const ProductData* record) {
    if (!record || !record->data) return Log::Error("productData 비어있음");
    _products.Load(*record->data,
                   [](const std::string& key) { Log::Error("저장된 product 키 현재 존재하지 않음{}", key); });
}

ProductData ProductManager::SaveUserData() const {
    return {{}, _products.Save()};
}

} // namespace brimvale
