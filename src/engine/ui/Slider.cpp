#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/scene/CopyMap.h"

namespace brimvale {

void Slider::SetValue(float value) {
    // Written so that a value that is not a number, such as 0 / 0, reads as empty.
    _value = value > 0 ? std::min(value, 1.0f) : 0;
    if (fill) fill->anchorMax.x = _value;
}

void Slider::Relink(const CopyMap& copies) {
    copies.Relink(fill);
}

} // namespace brimvale
