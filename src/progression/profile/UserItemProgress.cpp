/*
 * Watches the highest amount reached of one item and completes when it meets the row's target.
 * Initialize reads the target and subscribes only if it is still unmet; the update handler
 * unsubscribes once it is reached.
 */
#include "progression/profile/UserItemProgress.h"

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "core/utility/ParseUtility.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "progression/items/ItemManager.h"

namespace brimvale {

void UserItemProgress::Initialize() {
    const std::vector<std::string> cell = ParseUtility::ToStringArray(Row().Value);
    // Too few cells or an unreadable number leave the amount empty, which skips the item lookup
    // too, so all bad rows end in the one error below.
    const auto amount = cell.size() >= 2 ? ParseNumber<std::int64_t>(cell[1]) : std::nullopt;
    const Item* item = amount ? GameManager::Instance().ItemManager().GetItem(cell[0]) : nullptr;
    if (!item)
        return Log::Error("Condition {} needs an item and an amount, not \"{}\"", Row().Key, Row().Value);

    _itemKey = item->Key();
    _amount = *amount;
    // Checked before subscribing, since a target that was already reached needs no further update
    // to count.
    _isComplete = item->MaximumGetValue() >= _amount;
    if (_isComplete) return;
    ObjectiveEvent<Item>::AddEvent(EObjectEvent::OnUpdateItem, Bind<&UserItemProgress::OnUpdateItem>(*this));
}

void UserItemProgress::Dispose() {
    ObjectiveEvent<Item>::RemoveEvent(EObjectEvent::OnUpdateItem,
                                      Bind<&UserItemProgress::OnUpdateItem>(*this));
}

void UserItemProgress::OnUpdateItem(const EventData<Item>& event) {
    // With a target of 100, an update whose maximum is 60 is passed over, and one at exactly 100
    // completes the condition.
    if (event.data->Key() != _itemKey || event.data->MaximumGetValue() < _amount) return;
    Dispose();
    _isComplete = true;
}

} // namespace brimvale
