/*
 * Renders glyphs on first use and packs them into texture pages, so that later requests are a
 * lookup. Get marks the glyph's page with the current frame, and Store puts new coverage into the
 * first page with room. When none has any, EmptyPage adds a page or empties the one unused for
 * longest, so a glyph from an earlier frame must be requested again.
 */
#include "engine/graphics/GlyphCache.h"

#include <algorithm>

#include "engine/graphics/Typeface.h"
#include "engine/scene/Time.h"

namespace brimvale {
namespace {

constexpr int kPageSide = 1024;
constexpr int kShelfStep = 8;
constexpr Pixel kClear{255, 255, 255, 0};

/// Draws the glyph oversized and reduces it, which gives fractional sizes, positions and outline widths.
Coverage Render(const GlyphCache::Key& key) {
    constexpr int kSmallEm = 64 * GlyphCache::kSteps;
    // The key counts in steps of 1/kSteps pixel. Above 64 pixels a sample covers two steps, which
    // quarters the pixels to rasterize; the smaller factor below makes up for it.
    const int stepsPerSample = key.em <= kSmallEm ? 1 : 2;

    Coverage shape = key.face->Rasterize(key.character, key.em / stepsPerSample);
    if (shape.values.empty()) return shape;
    if (key.outline > 0)
        shape = shape.Grown(static_cast<float>(key.outline) / static_cast<float>(stepsPerSample));
    // Has to precede the reduction, which would otherwise leave whole pixels to move by.
    shape.left += key.shift / stepsPerSample;
    return shape.Reduced(GlyphCache::kSteps / stepsPerSample);
}

} // namespace

GlyphCache::Page::Page() : texture(kPageSide, kPageSide, kClear) {}

// Fills shelves from left to right. A height of 20 accepts shelves from 20 to 37, so that low
// glyphs do not waste tall ones; a new shelf for it is 24 high.
std::optional<PixelRect> GlyphCache::Page::Allocate(int width, int height) {
    auto shelf = std::ranges::find_if(shelves, [=](const Shelf& each) {
        const bool suits = each.height >= height && each.height < height * 3 / 2 + kShelfStep;
        return suits && each.used + width <= kPageSide;
    });
    if (shelf == shelves.end()) {
        const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + shelfHeight > kPageSide) return std::nullopt;
        shelf = shelves.insert(shelf, {top, shelfHeight, 0});
    }
    shelf->used += width;
    return PixelRect{shelf->used - width, shelf->top, width, height};
}

GlyphCache& GlyphCache::Shared() {
    static GlyphCache cache;
    return cache;
}

GlyphCache::Glyph GlyphCache::Get(const Key& key) {
    auto found = _entries.find(key);
    // Store may erase entries to empty a page, so the iterator is taken from emplace afterwards.
    if (found == _entries.end()) found = _entries.emplace(key, Store(Render(key))).first;
    if (Page* page = found->second.page) page->lastFrame = Time::FrameCount();
    return found->second.glyph;
}

GlyphCache::Entry GlyphCache::Store(const Coverage& shape) {
    // The empty entry is cached as well, which saves rendering it again. Whatever passes fits an
    // empty page, so the loop below ends.
    if (shape.values.empty() || std::max(shape.width, shape.height) > kPageSide) return {};

    Page* page = nullptr;
    std::optional<PixelRect> place;
    for (std::size_t i = 0; !place; ++i) {
        page = i < _pages.size() ? &_pages[i] : &EmptyPage();
        place = page->Allocate(shape.width, shape.height);
    }

    for (int y = 0; y < shape.height; ++y) {
        const std::span<Pixel> row = page->texture.EditRow(place->y + y);
        // The colour stays white, leaving it to the tint.
        for (int x = 0; x < shape.width; ++x) row[place->x + x].a = shape.At(x, y);
    }

    const Vec2 size(shape.width, shape.height);
    const Vec2 corner(place->x, place->y);
    // Coverage has y down and the glyph y up: top -10 and height 12 put the bottom at -2.
    const Vec2 bottomLeft(shape.left, -shape.top - shape.height);
    return {page, {&page->texture, {corner, corner + size}, {bottomLeft, bottomLeft + size}}};
}

GlyphCache::Page& GlyphCache::EmptyPage() {
    // This frame's draw list still points into the pages that it has used.
    const auto oldest = std::ranges::min_element(_pages, {}, &Page::lastFrame);
    // If even the oldest page is in use this frame, the limit gives way. The size test comes
    // first, as without pages there is no oldest.
    if (_pages.size() < kPageLimit || oldest->lastFrame == Time::FrameCount()) return _pages.emplace_back();

    // These glyphs are rendered anew when next requested.
    std::erase_if(_entries, [&](const auto& entry) { return entry.second.page == &*oldest; });
    oldest->shelves.clear();
    for (int y = 0; y < kPageSide; ++y) std::ranges::fill(oldest->texture.EditRow(y), kClear);
    return *oldest;
}

} // namespace brimvale
