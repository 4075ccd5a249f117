#pragma once

#include "engine/ui/RectTransform.h"

namespace brimvale {

/// A bar that shows a value from 0 to 1 by how far its fill reaches from the left.
class Slider : public Copyable<Slider> {
public:
    /// Stretched over its parent; the slider moves its right anchor.
    Ref<RectTransform> fill;

    float Value() const { return _value; }

    /// Keeps the value within 0..1.
    void SetValue(float value);

    void Relink(const CopyMap& copies) override;

private:
    void Created() override { SetValue(_value); }

    float _value = 0;
};

} // namespace brimvale
