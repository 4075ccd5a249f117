#pragma once

#include "core/events/EventData.h"
#include "engine/base/Ref.h"

namespace brimvale {

class DropItem;
struct RowIngameItem;

/// One kind of in-run item: starts its effect, and says so, whenever one is picked up.
class IngameItemInfo : public Tracked {
public:
    explicit IngameItemInfo(const RowIngameItem& row) : _row(&row) {}

    const RowIngameItem& Row() const { return *_row; }

    void Initialize();
    void Dispose();
    void GetDropItem(const EventData<DropItem>& event);

private:
    const RowIngameItem* _row;
};

} // namespace brimvale
