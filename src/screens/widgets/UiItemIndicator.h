#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace brimvale {

class Image;
class Item;
class Text;

/// Count shows what the player holds; Require shows a price given by SetValue.
BRIMVALE_ENUM(EIndicatorFormat, Count, Require)

/// An item's icon and an amount of it.
class UiItemIndicator : public Component {
public:
    EIndicatorFormat format = EIndicatorFormat::Count;
    std::string key;
    Ref<Image> imgProduct; // may be absent
    Ref<Text> tmpValue;

    bool IsInitialize() const { return _isInitialize; }
    const Item* TargetItem() const;
    std::int64_t CurrentViewer() const { return _currentViewer; }

    void Initialize(std::string itemKey);
    void Dispose();

    /// Does nothing before Initialize.
    void SetNewKey(std::string itemKey);
    void SetValue(std::int64_t value);

private:
    void Subscribe();
    void Unsubscribe();
    void UpdateUi();

    bool _isInitialize = false;
    std::int64_t _currentViewer = 0;
};

} // namespace brimvale
