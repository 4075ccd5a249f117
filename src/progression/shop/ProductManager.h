/*
 * Holds the shop's offers and tells whether a purchase is running. The flag is driven by purchase
 * events alone, so a reader needs no access to the offer being bought. GetProductInfo can return
 * null, which callers have to check.
 */
#pragma once

#include <string_view>
#include <vector>

#include "core/ISaveAbleManager.h"
#include "progression/Catalogue.h"
#include "progression/shop/ProductInfo.h"

namespace brimvale {

/// The shop's offers.
class ProductManager final : public ISaveAbleManager<ProductData> {
public:
    void Initialize() override;
    void Dispose() override;

    const std::vector<ProductInfo*>& List() const { return _products.List(); }
    bool IsPurchaseProgress() const { return _isPurchaseProgress; }

    /// An unknown key is logged.
    ProductInfo* GetProductInfo(std::string_view key) const;

    void LoadUserData(const ProductData* record) override;
    ProductData SaveUserData() const override;

private:
    void OnStartProgress() { _isPurchaseProgress = true; }
    void OnFinishedProgress() { _isPurchaseProgress = false; }

    Catalogue<ProductInfo> _products;
    bool _isPurchaseProgress = false;
};

} // namespace brimvale
