/*
 * Builds one item for each table row and subscribes it to its pickups until Dispose.
 */
#include "gameplay/spawning/IngameItemManager.h"

#include "tables/Tables.h"

namespace brimvale {

void IngameItemManager::Initialize() {
    for (const RowIngameItem& row : Tables::IngameItem()) {
        // A deque keeps its elements in place as it grows, so the pointers in the dictionary stay
        // valid.
        IngameItemInfo& info = _items.emplace_back(row);
        _itemsDictionary.emplace(row.Key, &info);
        info.Initialize();
    }
    _isInitialized = true;
}

void IngameItemManager::Dispose() {
    for (IngameItemInfo& info : _items) info.Dispose();
}

} // namespace brimvale
