/*
 * Creates one Item for each row of the item table, refills the daily ones and loads and saves the
 * counts. Initialize has to run before a record is loaded, since saved rows are matched by key
 * with the items it creates. The first daily event refills the daily items and then ends the
 * subscription.
 */
#include "progression/items/ItemManager.h"

#include "core/events/EReddotKey.h"
#include "core/events/ObjectiveEvent.h"
#include "progression/Loading.h"
#include "tables/Tables.h"

namespace brimvale {
namespace {

// Each item key is paired with the config entry that ResetInfo reads for its amount.
constexpr std::pair<std::string_view, EConfig> kDailyItems[] = {
    {"dailyGemTicket", EConfig::DailyGemCount},
    {"dailyArtifactAds", EConfig::DailyArtifactAdsCount},
    {"dailyArtifactGold", EConfig::DailyArtifactGoldCount},
};

} // namespace

void ItemManager::Initialize() {
    for (const RowItem& row : Tables::Item()) _items.Add(row.Key, row);
    ObjectiveEvent<std::string>::AddEvent(EObjectEvent::OnTimePeriodExpired,
                                          Bind<&ItemManager::OnTimePeriod>(*this));
    // Gives the daily items their amounts before a record is loaded; saved counts loaded later
    // replace them.
    ResetInfo();
    _isInitialized = true;
}

void ItemManager::Disable() {
    ObjectiveEvent<std::string>::RemoveEvent(EObjectEvent::OnTimePeriodExpired,
                                             Bind<&ItemManager::OnTimePeriod>(*this));
}

Item* ItemManager::GetItem(std::string_view key) const {
    Item* item = _items.Find(key);
    if (!item) Log::Error("ItemManager: there is no item {}", key);
    return item;
}

void ItemManager::ResetInfo() {
    for (const auto& [key, count] : kDailyItems) {
        // The amount is set, not added, so leftovers do not carry over: with 2 left and 3
        // configured, the count becomes 3, not 5.
        if (Item* item = GetItem(key)) item->SetValue(TableConfig::GetInt(count));
    }
}

void ItemManager::OnTimePeriod(const EventData<std::string>& period) {
    if (period.data != EnumName(ETimePeriod::Daily)) return;
    ResetInfo();
    ObjectiveEvent<EReddotKey>::OnEvent(EObjectEvent::OnActiveReddot, {EReddotKey::DailyLoginBonus});
    // Once a process is enough: loading an old cloud copy again must not earn another refill.
    Disable();
}

void ItemManager::LoadUserData(const ItemSaveData* record) {
    if (!record) return Log::Warning("Dataempty : ItemManager");
    // An empty list is treated like a missing one, and the items keep the counts they have.
    if (!HasRows(record->list)) return Log::Error("UserDataManager: LoadUserData - items is null or empty");

    _items.Load(*record->list, [](const std::string& key) {
        Log::Error("ItemManager: LoadUserData - Item {} not found in dictionary", key);
    });
    // Raised once, after the whole list is loaded, and not when the record is rejected above.
    ObjectiveEvent<std::string>::OnEvent(EObjectEvent::OnUpdateUserData);
}

ItemSaveData ItemManager::SaveUserData() const {
    return {{}, _items.Save()};
}

} // namespace brimvale
