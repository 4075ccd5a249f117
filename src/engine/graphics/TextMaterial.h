#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace brimvale {

/// A named look for text. Lengths are fractions of the text's size, so that one material suits every size.
struct TextMaterial {
    std::string name;

    Color outlineColor = kTransparent;
    /// How far the outline reaches beyond the letters; 0.12 is a thick one.
    float outlineWidth = 0;

    /// The shadow has the outline's shape.
    Color shadowColor = kTransparent;
    Vec2 shadowOffset{0, -0.08f};
};

} // namespace brimvale
