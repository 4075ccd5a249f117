#pragma once

#include <cstdint>
#include <string>

#include "core/ISaveAbleInfo.h"
#include "engine/base/Ref.h"
#include "progression/items/ItemSaveData.h"
#include "tables/rows/EconomyRows.h"

namespace brimvale {

/// An amount of one item.
class IItemInfo {
public:
    virtual ~IItemInfo() = default;
    virtual const std::string& Key() const = 0;
    virtual std::int64_t Value() const = 0;
};

/// How much the player holds of one currency or consumable. The count saturates instead of overflowing.
class Item final : public Tracked, public IItemInfo, public ISaveAbleInfo<ItemData> {
public:
    explicit Item(const RowItem& row) : _row(row), _value(row.DefaultValue) {}

    void Initialize() {}
    void Dispose() {}

    const RowItem& Row() const { return _row; }
    const std::string& Key() const override { return _row.Key; }
    const std::string& Name() const { return _row.Name; }
    std::int64_t Value() const override { return _value; }

    /// The highest count ever held. The starting amount does not count until the item first changes.
    std::int64_t MaximumGetValue() const { return _maximumGetValue; }

    void SetValue(std::int64_t value);
    void AddValue(std::int64_t value);

    bool IsEnough(std::int64_t count) const { return _value >= count; }
    bool TryConsum(std::int64_t count);

    /// Stops at zero, but reports the whole count as spent to missions and achievements.
    void Consum(std::int64_t count);

    /// Raises "ItemUpdate:" + Key, then OnUpdateItem.
    void Update();

    void LoadData() {}
    void LoadData(const ItemData& data) override;
    ItemData GetSaveData() const override;

private:
    const RowItem& _row;
    std::int64_t _value;
    std::int64_t _maximumGetValue = 0;
};

} // namespace brimvale
