/*
 * Sells one shop offer: takes the payment that its row names, grants the rewards and counts the
 * purchase. RequestPurchase drives this as a coroutine. It asks GrantableRewards before any
 * payment, so that nothing is charged for rewards that cannot be given, and passes the payment's
 * outcome to CompletePurchase. OnSuccessPurchase then grants and counts, and its lines go to the
 * toast. Apart from that path, the expiry of a time period clears the current count.
 */
#include "progression/shop/ProductInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "engine/base/Failure.h"
#include "engine/base/Numbers.h"
#include "online/AdManager.h"
#include "popups/UiLoading.h"
#include "popups/UiRewardToast.h"
#include "progression/Loading.h"
#include "progression/items/ItemManager.h"
#include "progression/items/RewardManager.h"

namespace brimvale {
namespace {

/// Announces a purchase's start, and its finish however the routine ends.
class PurchaseInProgress {
public:
    explicit PurchaseInProgress(ProductInfo& product) : _product(product) {
        Announce(EObjectEvent::OnStartRequestPurchase);
    }
    PurchaseInProgress(const PurchaseInProgress&) = delete;
    PurchaseInProgress& operator=(const PurchaseInProgress&) = delete;
    ~PurchaseInProgress() { Announce(EObjectEvent::OnFinishedRequestPurchase); }

private:
    void Announce(EObjectEvent event) const {
        if (_product) Guarded([&] { ObjectiveEvent<ProductInfo>::OnEvent(event, {_product.Get()}); });
    }

    Ref<ProductInfo> _product;
};

// Stops at the largest int, since one more would overflow, which is undefined for signed numbers.
void CountOneMore(int& count) {
    if (count < std::numeric_limits<int>::max()) ++count;
}

} // namespace

void ProductInfo::Initialize() {
    ObjectiveEvent<std::string>::AddEvent(EObjectEvent::OnTimePeriodExpired,
                                          Bind<&ProductInfo::OnTimePeriod>(*this));
}

void ProductInfo::Dispose() {
    ObjectiveEvent<std::string>::RemoveEvent(EObjectEvent::OnTimePeriodExpired,
                                             Bind<&ProductInfo::OnTimePeriod>(*this));
}

void ProductInfo::OnTimePeriod(const EventData<std::string>& period) {
    // Only an offer whose row names the expired period is reset; _cumulative keeps counting across
    // periods.
    if (period.data == EnumName(_row.Periodic)) ResetInfo();
}

std::string ProductInfo::PurchaseToString() const {
    if (_row.Count == 0) return {};
    // With a Count of 3, five purchases still give "0/3", because min keeps the remainder from
    // going below zero.
    return fmt::format("{}/{}", _row.Count - std::min(_currentPurchasesCount, _row.Count), _row.Count);
}

Routine ProductInfo::RequestPurchase() {
    const ScopedLoading overlay;
    // Declared after the overlay and so destroyed before it: the finish is announced while the
    // overlay object still exists.
    const PurchaseInProgress purchase(*this);
    if (!GrantableRewards()) co_return;

    if (_row.ProductType == "cash") {
        CompletePurchase(true);
    } else if (_row.ProductType == "ads") {
        const AdManager::Callback onRewarded = [self = Ref(*this)] {
            if (self) self->CompletePurchase(true);
        };
        if (AdManager* ads = AdManager::Instance()) {
            co_await ads->RoutineShowRewardedAd(onRewarded);
        } else {
            CompletePurchase(false);
        }
    } else if (Item* payment = GameManager::Instance().ItemManager().GetItem(_row.ProductType)) {
        // A Price of 4.9 is cut to 4 before the rounding, so a fraction is never charged.
        CompletePurchase(payment->TryConsum(RoundHalfToEven(std::trunc(_row.Price))));
    }
}

void ProductInfo::CompletePurchase(bool paid) {
    if (const auto lines = OnSuccessPurchase(paid)) UiRewardToast::ShowPopup(*lines);
}

std::optional<std::vector<RewardInfo*>> ProductInfo::GrantableRewards() const {
    auto rewards = GameManager::Instance().RewardManager().GetRewardInfos(_row.RewardKey);
    // An empty list passes all_of, so an offer without rewards can still be bought; a missing list
    // leaves through the last return as nullopt.
    if (rewards && !std::ranges::all_of(*rewards, &RewardInfo::CanGrant)) return std::nullopt;
    return rewards;
}

std::optional<std::vector<ToastInfo>> ProductInfo::OnSuccessPurchase(bool success) {
    if (!success) {
        Log::Error("결제 실패!");
        return std::nullopt;
    }
    // Asked again, because things may have changed while an ad ran, and before the first
    // GetReward, so that one refusal holds back all the rewards.
    const auto rewards = GrantableRewards();
    if (!rewards) return std::nullopt;

    std::vector<ToastInfo> lines;
    for (const RewardInfo* reward : *rewards) {
        if (auto line = reward->GetReward(false)) lines.push_back(std::move(*line));
    }
    // Counted before the event, so that listeners to OnUpdateProduct read the new numbers.
    CountOneMore(_currentPurchasesCount);
    CountOneMore(_cumulative);
    ObjectiveEvent<ProductInfo>::OnEvent(EObjectEvent::OnUpdateProduct, {this});
    return lines;
}

void ProductInfo::LoadData(const ProductInfoData& data) {
    _currentPurchasesCount = SavedCount(_row.Key, data.c);
    _cumulative = SavedCount(_row.Key, data.cl);
}

ProductInfoData ProductInfo::GetSaveData() const {
    return {{}, _row.Key, _currentPurchasesCount, _cumulative};
}

} // namespace brimvale
