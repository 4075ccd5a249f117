#pragma once

#include <cstdint>
#include <vector>

namespace brimvale {

/// How much of each pixel a shape covers, from 0 to 255, row by row from the top.
struct Coverage {
    Coverage() = default;
    Coverage(int leftEdge, int topEdge, int columns, int rows);

    /// The top left corner, from the shape's origin with y down.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;

    std::uint8_t& At(int x, int y) { return values[y * width + x]; }
    std::uint8_t At(int x, int y) const { return values[y * width + x]; }

    /// Without the empty rows and columns around the shape.
    Coverage Cropped() const;

    /// With everything within the radius of the shape, so that corners become round.
    Coverage Grown(float radius) const;

    /// Averages squares of `factor` pixels a side, leaving an empty pixel all around for filtering.
    Coverage Reduced(int factor) const;
};

} // namespace brimvale
