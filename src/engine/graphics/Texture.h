#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/base/Ref.h"

namespace brimvale {

/// Straight alpha, one byte a channel.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// An area of a texture; y runs from the top.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels in main memory, which a back end copies or samples. A file is read only when they are first needed.
class Texture : public Tracked {
public:
    explicit Texture(std::filesystem::path png) : _file(std::move(png)) {}
    Texture(int width, int height, Pixel fill);

    int Width() const { return Loaded()._width; }
    int Height() const { return Loaded()._height; }

    /// Row by row from the top. An unreadable file is a FatalError.
    std::span<const Pixel> Pixels() const { return Loaded()._pixels; }

    /// One row, for changing.
    std::span<Pixel> EditRow(int y);

    /// Grows with every edit, so that a back end can tell which rows its copy lacks.
    std::uint64_t Revision() const { return _revision; }
    PixelRect ChangedSince(std::uint64_t revision) const;

private:
    const Texture& Loaded() const;

    std::filesystem::path _file;
    mutable int _width = 0;
    mutable int _height = 0;
    mutable std::vector<Pixel> _pixels;
    std::vector<std::uint64_t> _rowRevisions;
    std::uint64_t _revision = 0;
};

} // namespace brimvale
