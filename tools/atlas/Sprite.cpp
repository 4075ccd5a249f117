/*
 * Builds a Sprite from the opening tag of an SVG and a PNG of the same name. LoadSprite reads the
 * measures through RootTag, whose Fail puts the file's path before each message, and MakeLevels
 * derives the smaller pictures. The SVG is searched as plain text, not parsed as XML.
 */
#include "Sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace atlas {
namespace {

constexpr std::size_t MaxLevels = 3;
constexpr int MinLevelSide = 8;

/// The opening tag of an SVG file.
class RootTag {
public:
    explicit RootTag(const std::filesystem::path& svg) : file(svg) {
        std::ifstream stream(svg);
        // Reads up to each '>', so `text` ends up as the piece with the opening tag. A file that
        // does not open yields no piece and fails below.
        while (std::getline(stream, text, '>')) {
            if (text.find("<svg") != std::string::npos) return;
        }
        Fail("cannot find an <svg> element");
    }

    /// An attribute made of exactly `Count` numbers. Without a fallback it is required.
    template <std::size_t Count>
    std::array<double, Count> Numbers(const std::string& name,
                                      std::optional<std::array<double, Count>> fallback = {}) const {
        std::smatch match;
        // The leading \s keeps "width" from matching within "stroke-width". The name becomes part
        // of the pattern, so it must not contain regex characters.
        if (!std::regex_search(text, match, std::regex(R"(\s)" + name + R"(\s*=\s*["']([^"']*))"))) {
            if (!fallback) Fail(fmt::format("the root element has no {}", name));
            return *fallback;
        }
        std::istringstream value(match.str(1));
        std::array<double, Count> numbers{};
        for (double& number : numbers) value >> number;
        // Too few numbers fail the stream; anything left over, such as the 3 in "1 2 3" for a
        // pair, is caught as an extra character.
        if (char extra; !value || value >> extra)
            Fail(fmt::format("{} must be {} plain number(s)", name, Count));
        return numbers;
    }

    [[noreturn]] void Fail(const std::string& reason) const {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), reason));
    }

private:
    std::filesystem::path file;
    std::string text;
};

std::vector<Image> MakeLevels(Image full) {
    std::vector<Image> levels;
    levels.push_back(std::move(full));
    while (levels.size() < MaxLevels) {
        Image half = levels.back().Halved();
        // A 40 x 20 picture gets a 20 x 10 level, but the next would be 10 x 5, so it ends with
        // two.
        if (std::min(half.Width(), half.Height()) < MinLevelSide) break;
        levels.push_back(std::move(half));
    }
    // Each level needs its own pass, because halving turns wholly clear areas back to black.
    for (Image& level : levels) level.Bleed();
    return levels;
}

} // namespace

Sprite LoadSprite(const std::filesystem::path& svg, const std::filesystem::path& rasterFolder) {
    const RootTag root(svg);
    Sprite sprite{.name = svg.stem().string(),
                  .size = {root.Numbers<1>("width")[0], root.Numbers<1>("height")[0]},
                  .pivot = root.Numbers<2>("data-pivot", std::array{0.5, 0.5}),
                  .border = root.Numbers<4>("data-border", std::array{0.0, 0.0, 0.0, 0.0})};

    // Opposite insets together may use up the sprite but not exceed it, or the middle slice would
    // have a negative size.
    const auto [left, bottom, right, top] = sprite.border;
    if (left + right > sprite.size[0] || bottom + top > sprite.size[1])
        root.Fail("data-border is larger than the sprite");

    sprite.levels = MakeLevels(Image::Load(rasterFolder / (sprite.name + ".png")));
    return sprite;
}

} // namespace atlas
