/*
 * Changes how much of an item is held and announces every change. Adding, setting and loading pass
 * through SetValue, which also raises the highest count. Spending goes through Consum, which tells
 * the missions as well.
 */
#include "progression/items/Item.h"

#include <algorithm>

#include "core/events/ObjectiveEvent.h"
#include "engine/base/Numbers.h"
#include "progression/Loading.h"

namespace brimvale {

void Item::SetValue(std::int64_t value) {
    _value = value;
    _maximumGetValue = std::max(_maximumGetValue, value);
    Update();
}

void Item::AddValue(std::int64_t value) {
    SetValue(SaturatingAdd(_value, value));
}

bool Item::TryConsum(std::int64_t count) {
    if (!IsEnough(count)) return false;
    Consum(count);
    return true;
}

void Item::Consum(std::int64_t count) {
    // Comparing first keeps the count from going below zero: with 5 held, a count of 8 leaves 0.
    if (count >= _value) {
        _value = 0;
    } else if (count >= 0) {
        _value -= count;
    } else {
        // A negative count adds; -(count + 1) exists even for the lowest count.
        _value = SaturatingAdd(SaturatingAdd(_value, -(count + 1)), 1);
    }
    // The text is matched against the names of goal types, so an item with the key gold raises
    // "Consumgold".
    ObjectiveEvent<std::string>::OnEvent(EObjectEvent::MissionProgress, {"Consum" + Key(), count});
    Update();
}

void Item::Update() {
    ObjectiveEvent<Item>::OnEvent("ItemUpdate:" + Key(), {this});
    ObjectiveEvent<Item>::OnEvent(EObjectEvent::OnUpdateItem, {this});
}

void Item::LoadData(const ItemData& data) {
    // This comes first because SetValue compares the loaded count with it and raises it if the
    // count is higher.
    _maximumGetValue = data.m;
    SetValue(SavedCount(Key(), data.v));
}

ItemData Item::GetSaveData() const {
    return {{}, Key(), _value, _maximumGetValue};
}

} // namespace brimvale
