/*
 * Packs the pictures of all sprites on one page and writes the page and its index. PackSmallest
 * makes one cell per level, sprite by sprite, and has PackWithin try one page width after another.
 * WriteAtlas then walks sprites and levels in the same nested order, because cells and pictures
 * are matched by position alone: a change to one loop must be made in the other.
 */
#include "Atlas.h"

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

namespace atlas {
namespace {

using Json = nlohmann::ordered_json;

constexpr int MaxPageSide = 2048;
constexpr int WidthStep = 16;
// Room for the repeated edge pixels, so that filtering at a picture's border does not pick up its
// neighbour.
constexpr int Margin = 2;

/// A place for each level, margin included, in the order of the sprites.
struct Layout {
    std::vector<stbrp_rect> cells;
    int width = 0;
    int height = 0;

    int Area() const { return width * height; }
};

// Takes its own copy of the cells, because stb_rect_pack writes the positions into them. It gives
// them back in their original order.
std::optional<Layout> PackWithin(int width, std::vector<stbrp_rect> cells) {
    stbrp_context context;
    // With at least as many nodes as the page is wide, the packer cannot run out of them.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, MaxPageSide, nodes.data(), width);
    if (!stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()))) return std::nullopt;

    Layout layout{std::move(cells)};
    // Trims the page to what is used: if the cells of a 512 wide try end at 500, the page is 500
    // wide.
    for (const stbrp_rect& cell : layout.cells) {
        layout.width = std::max(layout.width, cell.x + cell.w);
        layout.height = std::max(layout.height, cell.y + cell.h);
    }
    return layout;
}

std::optional<Layout> PackSmallest(const std::vector<Sprite>& sprites) {
    std::vector<stbrp_rect> cells;
    for (const Sprite& sprite : sprites) {
        for (const Image& level : sprite.levels) {
            cells.push_back({.w = level.Width() + 2 * Margin, .h = level.Height() + 2 * Margin});
        }
    }
    std::optional<Layout> best;
    for (int width = WidthStep; width <= MaxPageSide; width += WidthStep) {
        // On equal areas the earlier try stays.
        auto layout = PackWithin(width, cells);
        if (layout && (!best || layout->Area() < best->Area())) best = std::move(layout);
    }
    return best;
}

} // namespace

void WriteAtlas(const std::vector<Sprite>& sprites, const std::filesystem::path& pageFile) {
    const auto layout = PackSmallest(sprites);
    if (!layout) {
        throw std::runtime_error(fmt::format(
            "the sprites of \"{0}\" do not fit on a {1}x{1} page: lower a data-density or split the folder",
            pageFile.stem().string(), MaxPageSide));
    }

    Image page(layout->width, layout->height);
    Json entries = Json::array();
    auto cell = layout->cells.begin();
    for (const Sprite& sprite : sprites) {
        Json levels = Json::array();
        for (const Image& level : sprite.levels) {
            const int left = cell->x + Margin;
            const int top = cell->y + Margin;
            page.Paste(level, left, top, Margin);
            // The index points at the picture inside its margin: a cell at 0, 0 gives 2, 2.
            levels.push_back({left, top, level.Width(), level.Height()});
            ++cell;
        }
        entries.push_back({{"name", sprite.name},
                           {"size", sprite.size},
                           {"pivot", sprite.pivot},
                           {"border", sprite.border},
                           {"levels", levels}});
    }
    page.Save(pageFile);

    const auto indexFile = std::filesystem::path(pageFile).replace_extension(".json");
    std::ofstream index(indexFile);
    index << Json{{"image", pageFile.filename().string()}, {"sprites", entries}} << '\n';
    // Streams record a failure instead of throwing, so this one test also covers opening and
    // writing.
    if (!index.flush()) throw std::runtime_error(fmt::format("cannot write {}", indexFile.string()));
}

} // namespace atlas
