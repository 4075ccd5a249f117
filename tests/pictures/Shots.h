#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace brimvale::pictures {

/// The language and screen of a picture, and the file it goes to.
struct Setting {
    std::string language;
    Vec2 size;
    std::filesystem::path png;
};

/// One picture: its name, and how to bring the game to it and take it.
struct Shot {
    std::string_view name;
    std::function<void(const Setting&)> take;
};

/// Every screen and popup, in the order a player meets them.
const std::vector<Shot>& AllShots();

} // namespace brimvale::pictures
