#pragma once

#include <deque>
#include <map>
#include <string>

#include "core/ISystemComponent.h"
#include "gameplay/spawning/IngameItemInfo.h"

namespace brimvale {

/// The catalogue of the items that drop during a run.
class IngameItemManager final : public ISystemComponent {
public:
    void Initialize() override;
    void Dispose() override;

    /// In table order.
    const std::deque<IngameItemInfo>& List() const { return _items; }

private:
    std::deque<IngameItemInfo> _items;
    std::map<std::string, IngameItemInfo*, std::less<>> _itemsDictionary;
};

} // namespace brimvale
