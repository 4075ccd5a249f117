#pragma once

#include <string>
#include <string_view>

#include "core/ISaveAbleManager.h"
#include "core/events/EventData.h"
#include "progression/Catalogue.h"
#include "progression/items/Item.h"

namespace brimvale {

/// The inventory: every item of the table, by key.
class ItemManager final : public ISaveAbleManager<ItemSaveData> {
public:
    void Initialize() override;
    void Dispose() override {}

    /// Stops waiting for a new day.
    void Disable();

    const Catalogue<Item>::ByKey& Dictionary() const { return _items.Dictionary(); }

    /// An unknown key is logged.
    Item* GetItem(std::string_view key) const;

    /// Refills the three daily items.
    void ResetInfo();

    void LoadUserData(const ItemSaveData* record) override;
    ItemSaveData SaveUserData() const override;

private:
    void OnTimePeriod(const EventData<std::string>& period);

    Catalogue<Item> _items;
};

} // namespace brimvale
