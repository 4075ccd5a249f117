#pragma once

#include <compare>
#include <deque>
#include <map>

#include "engine/graphics/Coverage.h"
#include "engine/graphics/DrawList.h"

namespace brimvale {

class Typeface;

/// Keeps drawn glyphs on a few shared textures. When those are full, the one unused for longest starts anew.
class GlyphCache {
public:
    /// Sizes and positions are told apart in steps of 1/kSteps pixel.
    static constexpr int kSteps = 4;
    /// In pixels; larger text is drawn by enlarging this.
    static constexpr float kLargestEm = 256;
    /// Only a single frame that needs more gets more.
    static constexpr std::size_t kPageLimit = 4;

    /// All lengths are in steps.
    struct Key {
        Typeface* face;
        char32_t character;
        int em;
        int outline;
        /// How far right of a whole pixel the pen is.
        int shift;

        auto operator<=>(const Key&) const = default;
    };

    struct Glyph {
        /// Null for a glyph without ink.
        const Texture* texture = nullptr;
        Rect source;
        /// In pixels around the pen, y up.
        Rect rect;
    };

    static GlyphCache& Shared();

    /// Good until the next frame begins.
    Glyph Get(const Key& key);

    std::size_t PageCount() const { return _pages.size(); }

private:
    /// A row of glyphs of about one height.
    struct Shelf {
        int top;
        int height;
        int used;
    };

    struct Page {
        Page();
        std::optional<PixelRect> Allocate(int width, int height);

        Texture texture;
        std::vector<Shelf> shelves;
        std::uint64_t lastFrame = 0;
    };

    struct Entry {
        Page* page = nullptr;
        Glyph glyph;
    };

    Entry Store(const Coverage& shape);
    Page& EmptyPage();

    std::deque<Page> _pages;
    std::map<Key, Entry> _entries;
};

} // namespace brimvale
