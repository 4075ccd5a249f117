/*
 * Tests buying from the shop, from the purchase limits to payment, overlay and cleanup. A purchase
 * is a coroutine that starts with RequestPurchase and moves on as the game runs frames, so the
 * tests start it and then wait or play a script. They check the held items, the product's counters
 * and whether the overlay and the manager's progress flag are gone afterwards.
 */
#include <gmock/gmock.h>

#include "core/utility/ExCoroutine.h"
#include "popups/UiDepthManager.h"
#include "progression/EventLog.h"
#include "progression/items/ItemManager.h"
#include "progression/shop/ProductManager.h"
#include "support/basic/LogCapture.h"
#include "support/game/TestGame.h"

namespace brimvale::test {
namespace {

bool IsOpen(std::string_view popup) {
    // Entries of the popup list can be empty references, so each is tested before its name is
    // read.
    return std::ranges::any_of(UiDepthManager::PopupList(),
                               [&](const Ref<SceneObject>& open) { return open && open->Name() == popup; });
}

void NewPeriod(const char* name) {
    ObjectiveEvent<std::string>::OnEvent(EObjectEvent::OnTimePeriodExpired, {name});
}

class Shop : public testing::Test {
public:
    // Product and Held dereference the lookup without a check, so tests may only pass keys that
    // the tables contain.
    ProductInfo& Product(std::string_view key) { return *game->ProductManager().GetProductInfo(key); }
    Item& Held(std::string_view key) { return *game->ItemManager().GetItem(key); }

    /// Runs the purchase as the shop's cell does, and lets it finish.
    void Buy(ProductInfo& product, double seconds = 1) {
        ExCoroutine::ExStartCoroutine(product.RequestPurchase());
        game.Wait(seconds);
    }

    /// True when nothing of a purchase is left on screen or in the manager.
    bool IsSettled() const { return !game->ProductManager().IsPurchaseProgress() && !IsOpen("LoadingScene"); }

    TestGame game;
};

TEST_F(Shop, CountsPurchasesWithinTheirPeriod) {
    ProductInfo& limited = Product("ad_gold"); // three a day
    ProductInfo& unlimited = Product("gold_small");
    EXPECT_EQ(limited.PurchaseToString(), "3/3");
    EXPECT_EQ(unlimited.PurchaseToString(), "");

    // Reports success directly, without the coroutine or a payment, so only the counting is
    // tested.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(limited.OnSuccessPurchase(true));
    EXPECT_EQ(limited.PurchaseToString(), "0/3");
    EXPECT_FALSE(limited.IsEnablePurchased());
    EXPECT_TRUE(unlimited.IsEnablePurchased());

    // A weekly expiry leaves the daily limit used up. The daily one restores 3/3 but keeps the
    // cumulative count at 3.
    NewPeriod("Weekly");
    EXPECT_FALSE(limited.IsEnablePurchased());
    NewPeriod("Daily");
    EXPECT_TRUE(limited.IsEnablePurchased());
    EXPECT_EQ(limited.PurchaseToString(), "3/3");
    EXPECT_EQ(limited.Cumulative(), 3);
}

TEST_F(Shop, APurchasePaysThenGrantsBehindTheOverlay) {
    ProductInfo& product = Product("gold_small"); // 20 gems for 500 gold
    Held("gem").SetValue(25);
    const std::int64_t gold = Held("gold").Value();

    // Created before the purchase, so that each log sees its whole course. One event of each kind
    // is expected.
    const EventLog<ProductInfo> started(EObjectEvent::OnStartRequestPurchase);
    const EventLog<ProductInfo> updated(EObjectEvent::OnUpdateProduct);
    // Looks at the shop while the rewards are granted.
    struct Watcher : Tracked {
        explicit Watcher(const Shop& shop) : shop(shop) {}
        void On() { busy = shop.game->ProductManager().IsPurchaseProgress() && IsOpen("LoadingScene"); }
        const Shop& shop;
        bool busy = false;
    } watcher(*this);
    // Joins the event that the purchase raises when the product is updated. At that moment the
    // overlay must be open and the purchase still marked as running; both are gone by the time Buy
    // returns.
    ObjectiveEvent<ProductInfo>::AddEvent(EObjectEvent::OnUpdateProduct, Bind<&Watcher::On>(watcher));

    Buy(product);
    EXPECT_TRUE(watcher.busy);
    // The price of 20 is taken from the 25 gems held.
    EXPECT_EQ(Held("gem").Value(), 5);
    EXPECT_EQ(Held("gold").Value(), gold + 500);
    EXPECT_EQ(product.CurrentPurchasesCount(), 1);
    EXPECT_EQ(product.Cumulative(), 1);
    EXPECT_EQ(started.Count(), 1u);
    EXPECT_EQ(updated.Count(), 1u);
    EXPECT_TRUE(IsOpen("System_Message"));
    EXPECT_TRUE(IsSettled());
}

TEST_F(Shop, TooLittleToPaySpendsAndGrantsNothing) {
    LogCapture log;
    ProductInfo& product = Product("gold_small");
    // One gem short of the price of 20, the closest count that must fail.
    Held("gem").SetValue(19);
    const std::int64_t gold = Held("gold").Value();

    Buy(product);
    EXPECT_EQ(Held("gem").Value(), 19);
    EXPECT_EQ(Held("gold").Value(), gold);
    EXPECT_EQ(product.CurrentPurchasesCount(), 0);
    EXPECT_TRUE(log.Has("결제 실패!"));
    EXPECT_FALSE(IsOpen("System_Message"));
    EXPECT_TRUE(IsSettled());
}

TEST_F(Shop, FreeAndAdvertisedProductsGrantWithoutPayment) {
    // With no gems held, a product that charged them could not succeed. The 5 gems at the end come
    // from the advertisement alone.
    Held("gem").SetValue(0);
    Buy(Product("free_gold"));
    EXPECT_EQ(Held("gold").Value(), 100);
    EXPECT_TRUE(IsSettled());

    // An advertisement runs for a while, and the purchase waits for it under the overlay.
    ExCoroutine::ExStartCoroutine(Product("ad_gems").RequestPurchase());
    // Checked before a single frame has run, so the purchase is marked as running as soon as its
    // routine starts.
    EXPECT_TRUE(game->ProductManager().IsPurchaseProgress());
    game.Play("until btnContinue\ntap btnContinue\nwait 1");
    EXPECT_TRUE(IsSettled());
    EXPECT_EQ(Held("gem").Value(), 5);
    EXPECT_EQ(Product("ad_gems").CurrentPurchasesCount(), 1);
}

TEST_F(Shop, AnInterruptedPurchaseLeavesNothingBehind) {
    game.Wait(1); // for the advertisement to load
    const RoutineHandle purchase = ExCoroutine::ExStartCoroutine(Product("ad_gems").RequestPurchase());
    game.Play("until btnContinue");
    ASSERT_TRUE(game->ProductManager().IsPurchaseProgress());
    // Stops the routine while the advertisement is still showing, so the code after its wait never
    // runs. The overlay and the progress flag must be released all the same, or the shop would
    // stay blocked.
    ExCoroutine::ExStopCoroutine(purchase);
    game.Frame(); // which frees the stopped routine
    EXPECT_TRUE(IsSettled());
}

} // namespace
} // namespace brimvale::test
