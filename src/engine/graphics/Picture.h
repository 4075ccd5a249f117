#pragma once

#include <filesystem>
#include <vector>

#include "engine/graphics/DrawList.h"

namespace brimvale {

/// A draw list painted without a display, filtered as a graphics card would.
class Picture {
public:
    Picture(const DrawList& list, Vec2 size);

    /// y runs from the bottom, as on the screen.
    Pixel At(int x, int y) const { return _pixels.at(IndexOf(x, y)); }

    /// A file that cannot be written is a failure that names it.
    void Save(const std::filesystem::path& png) const;

private:
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(_height - 1 - y) * _width + x; }
    void Paint(const DrawList::Quad& quad, const DrawList::Batch& batch);

    int _width;
    int _height;
    std::vector<Pixel> _pixels;
};

inline void SavePicture(const DrawList& list, Vec2 size, const std::filesystem::path& png) {
    Picture(list, size).Save(png);
}

} // namespace brimvale
