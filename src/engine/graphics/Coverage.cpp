/*
 * Crops, thickens and shrinks coverage masks. The results are new masks whose left and top are
 * adjusted so that the shape keeps its place about the origin. Grown measures distances along the
 * rows with MeasureRow, combines them across the rows and turns them into coverage, while Reduced
 * averages blocks that are aligned to the origin, not to the mask's corner.
 */
#include "engine/graphics/Coverage.h"

#include <algorithm>
#include <cmath>

namespace brimvale {
namespace {

constexpr int kFull = 255;

// Rounds down where plain division rounds towards zero: -5 by 4 gives -2, not -1. The divisor must
// be positive.
int FloorDivide(int value, int divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

/// For each pixel of a row widened by the margin, how far away its nearest covered pixel is; at most margin
/// + 1.
void MeasureRow(const Coverage& shape, int y, int margin, int* distances) {
    const int width = shape.width + 2 * margin;
    int distance = margin + 1;
    for (int x = 0; x < width; ++x) {
        const int column = x - margin;
        const bool covered = column >= 0 && column < shape.width && shape.At(column, y) > kFull / 2;
        distances[x] = distance = covered ? 0 : std::min(distance + 1, margin + 1);
    }
    // The first pass knows only the covered pixels to the left; this one brings in those to the
    // right.
    for (int x = width - 2; x >= 0; --x) distances[x] = std::min(distances[x], distances[x + 1] + 1);
}

} // namespace

Coverage::Coverage(int leftEdge, int topEdge, int columns, int rows)
    : left(leftEdge),
      top(topEdge),
      width(columns),
      height(rows),
      values(static_cast<std::size_t>(columns) * rows) {}

Coverage Coverage::Cropped() const {
    int minX = width, minY = height, maxX = -1, maxY = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y) == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = y;
        }
    }
    // The bounds start inside out, so maxX is still -1 if no pixel was covered.
    if (maxX < 0) return {};

    Coverage cropped(left + minX, top + minY, maxX - minX + 1, maxY - minY + 1);
    for (int y = 0; y < cropped.height; ++y) {
        for (int x = 0; x < cropped.width; ++x) cropped.At(x, y) = At(minX + x, minY + y);
    }
    return cropped;
}

Coverage Coverage::Grown(float radius) const {
    const int margin = static_cast<int>(std::ceil(radius));
    Coverage grown(left - margin, top - margin, width + 2 * margin, height + 2 * margin);

    // The distance to the shape is found along the rows first, then across them.
    std::vector<int> along(static_cast<std::size_t>(grown.width) * height);
    for (int y = 0; y < height; ++y)
        MeasureRow(*this, y, margin, &along[static_cast<std::size_t>(y) * grown.width]);

    std::vector<int> squares;
    for (int y = 0; y < grown.height; ++y) {
        // Stands for out of reach: the margin is at least the radius, so this distance ends as
        // coverage 0.
        squares.assign(grown.width, (margin + 1) * (margin + 1));
        // Row y of the result is row y - margin of the shape, so these are the source rows at most
        // margin away from it.
        for (int row = std::max(0, y - 2 * margin); row <= std::min(height - 1, y); ++row) {
            const int across = row + margin - y;
            for (int x = 0; x < grown.width; ++x) {
                const int distance = along[row * grown.width + x];
                squares[x] = std::min(squares[x], distance * distance + across * across);
            }
        }
        for (int x = 0; x < grown.width; ++x) {
            // The edge fades over one pixel: with radius 1.5, distance 1 gives full coverage and
            // distance 2 gives 0.5, stored as 127.
            const float inside = radius + 1 - std::sqrt(static_cast<float>(squares[x]));
            grown.At(x, y) = static_cast<std::uint8_t>(std::clamp(inside, 0.0f, 1.0f) * kFull);
        }
    }
    return grown;
}

Coverage Coverage::Reduced(int factor) const {
    // With factor 4, left -3 and width 6, the shape falls into columns -1 and 0, and the result
    // spans -2 to 1.
    const int firstX = FloorDivide(left, factor) - 1;
    const int firstY = FloorDivide(top, factor) - 1;
    Coverage reduced(firstX, firstY, FloorDivide(left + width - 1, factor) + 2 - firstX,
                     FloorDivide(top + height - 1, factor) + 2 - firstY);

    std::vector<int> sums(reduced.values.size());
    for (int y = 0; y < height; ++y) {
        // Subtracting the first row's start keeps the dividend positive, so plain division rounds
        // down here.
        const int row = (top + y - firstY * factor) / factor * reduced.width;
        for (int x = 0; x < width; ++x) sums[row + (left + x - firstX * factor) / factor] += At(x, y);
    }
    std::ranges::transform(sums, reduced.values.begin(),
                           [factor](int sum) { return static_cast<std::uint8_t>(sum / (factor * factor)); });
    return reduced;
}

} // namespace brimvale
