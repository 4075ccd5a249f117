/*
 * Sells products whose rewards or payment do not exist, and checks that the player neither pays
 * nor gains. It first builds a resource folder of its own, linked to the build's except for the
 * tables, and adds the faulty rows there. The rows must be in the files before TestGame starts
 * from that folder. One game then goes through all the products, so each attempt must leave the
 * shop ready for the next.
 */
#include <gmock/gmock.h>

#include <list>
#include <nlohmann/json.hpp>

#include "core/utility/ExCoroutine.h"
#include "engine/base/Files.h"
#include "popups/UiDepthManager.h"
#include "progression/items/ItemManager.h"
#include "progression/shop/ProductManager.h"
#include "serialization/Serializer.h"
#include "support/basic/LogCapture.h"
#include "support/game/TestGame.h"
#include "tables/Tables.h"

namespace brimvale::test {
namespace {

namespace fs = std::filesystem;

/// The game's resources with rows added to one table, which the build's checks would have refused.
template <class Row>
void AddRows(const fs::path& resources, const std::vector<Row>& rows) {
    const fs::path built = BuildFolder() / "resources";
    // The key comes from the build's settings, which the copied folder links to, so the game reads
    // the rewritten table with the key it was written with.
    const std::string key = nlohmann::json::parse(ReadFile(built / "settings.json")).at("tableKey");
    const fs::path file = resources / "Table" / fmt::format("Table{}.bytes", Table<Row>::kName);

    // The flags and key here must match those of the Serialize call below, so that the file keeps
    // the form it was read in.
    auto table = Serializer::DeSerialize<std::list<Row>>(ReadFile(file), false, true, key);
    table.insert(table.end(), rows.begin(), rows.end());
    fs::remove(file);
    ReplaceFile(file, Serializer::Serialize(table, false, true, key));
}

fs::path CopyOfResources(const fs::path& folder) {
    const fs::path built = BuildFolder() / "resources";
    // Links are enough for what stays unchanged. On POSIX systems the directory form of the call
    // links plain files as well.
    for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
        if (entry.path().filename() != "Table")
            fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
    }
    // A real copy, because AddRows removes and rewrites files in it; through a link it would alter
    // the build's own tables.
    fs::copy(built / "Table", folder / "Table");
    return folder;
}

RowReward Reward(std::string key, std::string type, std::string names) {
    RowReward row;
    row.Key = std::move(key);
    row.RewardType = std::move(type);
    row.RewardKey = std::move(names);
    row.RewardValue = 10;
    return row;
}

// The price of 20 lies well under the 100 gems the test hands out, so a refusal cannot come from a
// lack of gems.
RowProduct Product(std::string key, std::string paidWith, std::vector<std::string> rewards) {
    RowProduct row;
    row.Key = std::move(key);
    row.Name = row.Key;
    row.ProductType = std::move(paidWith);
    row.Price = 20;
    row.RewardKey = std::move(rewards);
    return row;
}

// A purchase whose rewards cannot all be granted takes no payment and grants none of them, and leaves the
// shop as it found it.
TEST(FaultyShop, APurchaseThatCannotGrantTakesNothing) {
    // Declared before the game, so the folder is removed after the game that uses it is gone.
    TempFolder folder;
    const fs::path resources = CopyOfResources(folder.Path());
    // These rewards exist but name an item and a pass category that do not. The ghost_reward used
    // below has no row at all, so the chain breaks one step earlier there.
    AddRows<RowReward>(resources,
                       {Reward("ghost_item", "item", "ghost"), Reward("ghost_pass", "pass", "ghost")});
    // Where a reward is broken, a good one stands before it: a shop that granted rewards as it
    // went would already have handed out gold. In missing_payment the reward is good and the item
    // to pay with is unknown. The cash and ads products take the ways of paying that need no item.
    AddRows<RowProduct>(resources, {
                                       Product("missing_reward", "gem", {"gold_100", "ghost_reward"}),
                                       Product("missing_item", "gem", {"gold_100", "ghost_item"}),
                                       Product("missing_category", "gem", {"gold_100", "ghost_pass"}),
                                       Product("missing_payment", "ghost", {"gold_100"}),
                                       Product("free_but_missing", "cash", {"gold_100", "ghost_item"}),
                                       Product("advertised_but_missing", "ads", {"gold_100", "ghost_item"}),
                                   });
    TestGame game({.resources = resources});
    LogCapture log;
    Item& gem = *game->ItemManager().GetItem("gem");
    Item& gold = *game->ItemManager().GetItem("gold");
    gem.SetValue(100);

    for (const char* key : {"missing_reward", "missing_item", "missing_category", "missing_payment",
                            "free_but_missing", "advertised_but_missing"}) {
        SCOPED_TRACE(key);
        ProductInfo& product = *game->ProductManager().GetProductInfo(key);
        // Cleared for each product, so an error logged for an earlier one cannot satisfy the check
        // at the end.
        log.Clear();
        ExCoroutine::ExStartCoroutine(product.RequestPurchase());
        // The purchase runs as a coroutine, so game time has to pass before its outcome can be
        // judged.
        game.Wait(1);
        EXPECT_EQ(gem.Value(), 100);
        EXPECT_EQ(gold.Value(), 0);
        EXPECT_EQ(product.CurrentPurchasesCount(), 0);
        // A purchase still marked as running, or a popup left open, would carry over to the next
        // product.
        EXPECT_FALSE(game->ProductManager().IsPurchaseProgress());
        EXPECT_EQ(UiDepthManager::PopupList().size(), 0u);
        EXPECT_FALSE(log.Errors().empty());
    }
}

} // namespace
} // namespace brimvale::test
