#pragma once

#include <string>

#include "core/events/EventData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scheduler.h"
#include "progression/shop/ProductInfo.h"

namespace brimvale {

class Button;
class Text;

/// One product of the shop: its name, the purchases left, its price and the purchase.
class UiShopProductCell : public Component {
public:
    std::string productKey;
    Ref<brimvale::ProductInfo> ProductInfo;
    Ref<Button> btnPurchase;
    /// The sold-out look.
    Ref<Button> btnClosePurchase;
    Ref<Text> tmpName;          // may be absent
    Ref<Text> tmpPrice;         // may be absent
    Ref<Text> tmpCount;         // may be absent
    Ref<Text> tmpPriceAndCount; // may be absent

    void Initialize();
    void UpdateUi();
    void OnClickPurchase();

private:
    void Created() override;
    void Enabled() override { UpdateUi(); }
    void Destroyed() override;
    void OnUpdateProduct(const EventData<brimvale::ProductInfo>&) { UpdateUi(); }

    /// Runs on the persistent host, so that closing the panel does not cut a purchase short.
    static Routine WaitForPdouctResult(Ref<UiShopProductCell> cell, Ref<brimvale::ProductInfo> product);
};

} // namespace brimvale
