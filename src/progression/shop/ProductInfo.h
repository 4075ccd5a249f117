#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ISaveAbleInfo.h"
#include "core/events/EventData.h"
#include "engine/base/Ref.h"
#include "engine/scene/Task.h"
#include "popups/ToastInfo.h"
#include "progression/shop/ProductData.h"
#include "tables/rows/EconomyRows.h"

namespace brimvale {

class RewardInfo;

/// One offer in the shop, and how often the player has taken it.
class ProductInfo final : public Tracked, public ISaveAbleInfo<ProductInfoData> {
public:
    explicit ProductInfo(const RowProduct& row) : _row(row) {}

    void Initialize();
    void Dispose();

    const RowProduct& Row() const { return _row; }
    int CurrentPurchasesCount() const { return _currentPurchasesCount; }
    int Cumulative() const { return _cumulative; }

    bool IsEnablePurchased() const { return _row.Count == 0 || _currentPurchasesCount < _row.Count; }

    /// Purchases left of those allowed, "2/3"; empty when there is no limit.
    std::string PurchaseToString() const;

    /// Begins a new period.
    void ResetInfo() { _currentPurchasesCount = 0; }

    /// Takes payment and grants the rewards, behind the loading overlay. The caller checks the limit.
    Routine RequestPurchase();

    /// Grants one purchase and returns its toast lines; none when it failed.
    std::optional<std::vector<ToastInfo>> OnSuccessPurchase(bool success);

    void LoadData(const ProductInfoData& data) override;
    ProductInfoData GetSaveData() const override;

private:
    void OnTimePeriod(const EventData<std::string>& period);

    /// None unless every one of them can be granted.
    std::optional<std::vector<RewardInfo*>> GrantableRewards() const;

    void CompletePurchase(bool paid);

    const RowProduct& _row;
    int _currentPurchasesCount = 0;
    int _cumulative = 0;
};

} // namespace brimvale
