#pragma once

#include "engine/ui/Graphic.h"

namespace brimvale {

class Sprite;

/// How a sprite fills a rectangle.
enum class Fit {
    /// All of it; nine-sliced if the sprite has a border.
    Stretch,
    /// As large as fits without changing shape, centred.
    Contain,
    /// The full height without changing shape, repeated sideways from the centre.
    Backdrop,
};

/// Shows a sprite in its object's rectangle.
class Image : public Copyable<Image, Graphic> {
public:
    /// Null draws nothing.
    const Sprite* sprite = nullptr;
    Fit fit = Fit::Stretch;
    bool additive = false;

    void Draw(DrawList& list, const Placement& placement, float opacity) const override;
};

} // namespace brimvale
