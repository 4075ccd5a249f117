/*
 * Keeps a picture's pixels in main memory, filled at construction or read from a file on first
 * need. EditRow stamps a row with a new revision, and ChangedSince compares those stamps with the
 * revision a caller already has.
 */
#include "engine/graphics/Texture.h"

#include <SDL_image.h>

#include "engine/base/Failure.h"
#include "engine/graphics/SdlSurface.h"

namespace brimvale {

Texture::Texture(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

std::span<Pixel> Texture::EditRow(int y) {
    // Height() loads a file's picture first, so the row exists before it is handed out.
    _rowRevisions.resize(Height());
    _rowRevisions.at(y) = ++_revision;
    return std::span(_pixels).subspan(static_cast<std::size_t>(y) * _width, _width);
}

PixelRect Texture::ChangedSince(std::uint64_t revision) const {
    int top = 0;
    int bottom = static_cast<int>(_rowRevisions.size());
    while (top < bottom && _rowRevisions[top] <= revision) ++top;
    while (top < bottom && _rowRevisions[bottom - 1] <= revision) --bottom;
    // One band covers all changes: if only rows 2 and 5 are newer, it starts at 2 and is 4 high.
    return {0, top, _width, bottom - top};
}

const Texture& Texture::Loaded() const {
    if (!_pixels.empty()) return *this;

    const SdlSurface stored(IMG_Load(_file.c_str()), SDL_FreeSurface);
    const SdlSurface image(
        stored ? SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
        SDL_FreeSurface);
    if (!image) throw FatalError("cannot read the picture " + _file.string() + ": " + SDL_GetError());

    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const Pixel*>(image->pixels);
    _width = image->w;
    _height = image->h;
    _pixels.assign(first, first + static_cast<std::size_t>(_width) * _height);
    return *this;
}

} // namespace brimvale
