#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "Image.h"

namespace atlas {

/// One drawing: the measures that its SVG declares, and its pixels at several sizes.
struct Sprite {
    std::string name;
    std::array<double, 2> size;   ///< In interface units.
    std::array<double, 2> pivot;  ///< From 0 to 1, y from the bottom.
    std::array<double, 4> border; ///< Nine-slice insets in units: left, bottom, right, top.
    std::vector<Image> levels;    ///< The full picture, then its halvings: the renderer has no mipmaps.
};

/// Reads `svg` and the PNG of the same name in `rasterFolder`.
Sprite LoadSprite(const std::filesystem::path& svg, const std::filesystem::path& rasterFolder);

} // namespace atlas
