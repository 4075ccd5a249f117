#pragma once

#include <cstdint>
#include <string>

#include "core/events/EventData.h"
#include "progression/profile/ProgressCondition.h"

namespace brimvale {

class Item;

/// Met once the player has held an amount of an item, whatever is spent afterwards. A row that does not name
/// an item and an amount is logged, and never met.
class UserItemProgress final : public ProgressCondition {
public:
    using ProgressCondition::ProgressCondition;

    void Initialize() override;
    void Dispose() override;

    const std::string& ItemKey() const { return _itemKey; }
    std::int64_t Amount() const { return _amount; }

private:
    void OnUpdateItem(const EventData<Item>& event);

    std::string _itemKey;
    std::int64_t _amount = 0;
};

} // namespace brimvale
