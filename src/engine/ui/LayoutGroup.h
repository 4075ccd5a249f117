#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Rostered.h"

namespace brimvale {

/// Arranges its object's active children, each at its own size, in lines from the top. Every line is centred,
/// except that a short last line keeps to the columns of those above it.
class LayoutGroup : public Rostered<LayoutGroup> {
public:
    static constexpr int kSingleLine = 1 << 30;

    /// 1 makes a column, kSingleLine a row, anything between a grid.
    int perLine = 1;
    Vec2 spacing{0};

    /// Above the first line and below the last.
    float padding = 0;

    /// Makes the object as high as its lines, as a scroll list's content must be. Otherwise they are centred.
    bool fitHeight = false;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<LayoutGroup>(*this); }

    /// Runs before each drawing; call it only to read the result within the frame.
    static void ArrangeAll();

private:
    void Arrange() const;
};

} // namespace brimvale
