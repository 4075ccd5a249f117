/*
 * Turns the command line into Options and writes the matching help. ParseOptions goes through the
 * arguments once with a single iterator, which its two lambdas share: value takes the text after
 * an option, and parsed also converts it. What is not given stays empty, so the caller can tell it
 * from a given value. The help texts are separate from the chain of names, so a new option needs a
 * change in both.
 */
#include "engine/system/Options.h"

#include <fmt/core.h>

#include "engine/base/Failure.h"
#include "engine/base/Numbers.h"

namespace brimvale {
namespace {

constexpr std::string_view kCommonHelp = R"(
  --data-dir DIR    where saves, preferences and log.txt go
  --resources DIR   the baked resources (default: beside the program)
  --settings FILE   JSON laid over the resources' settings.json
  --scene NAME      the scene to start in
  --seed N          the seed of the random source
  --size WxH        the screen's size in pixels
  --help            this text
)";

// Opens with one more option line, so it has to follow the common list directly in Usage.
constexpr std::string_view kDriverHelp =
    R"(  --date TIME       when the virtual clock starts, as 2030-01-31T23:59:00Z

Plays SCRIPT (- is standard input) without a display, at 120 virtual frames a second.
One step a line; # starts a comment line. Positions are pixels from the top left.

  wait S / sleep S  runs S seconds, as fast as it can / keeping pace with the real clock
  tap NAME          taps the topmost visible object of that name, or Parent/NAME
  press X Y, move X Y, release, back
  until NAME        runs until that object is visible, for at most 600 s
  expect TEXT       fails unless a visible text contains TEXT
  tree              prints the visible objects with their rectangles and texts
  shot FILE         writes a PNG
)";

std::optional<Vec2> ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    // A part that gives no number counts as 0, which the range check then refuses.
    const int width = ParseNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = ParseNumber<int>(text.substr(cross + 1)).value_or(0);
    // The smaller and the larger side cover both limits: 1280x720 passes, 8x720 fails at 8 and
    // 9000x720 fails at 9000.
    if (std::min(width, height) < 16 || std::max(width, height) > 8192) return std::nullopt;
    return Vec2(width, height);
}

} // namespace

// The arguments must not include the program's own name, which would be taken for the script or
// for an unknown option.
Options ParseOptions(Program program, const std::vector<std::string>& arguments) {
    const bool isDriver = program == Program::Driver;
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& name = *next++;
        const auto value = [&]() -> const std::string& {
            // An empty text counts as missing. Otherwise the next argument is taken whatever it
            // looks like: after --scene, even --help is a scene's name.
            if (next == arguments.end() || next->empty()) throw FatalError(name + " needs a value");
            return *next++;
        };
        const auto parsed = [&](auto parse, std::string_view expected) {
            const std::string& text = value();
            // The parser has to return an optional; an empty one leads to the error, which quotes
            // the text as it was given.
            if (const auto result = parse(text)) return *result;
            throw FatalError(fmt::format("{} takes {}, not {}", name, expected, text));
        };

        if (name == "--help") {
            options.help = true;
        } else if (name == "--data-dir") {
            options.dataDir = value();
        } else if (name == "--resources") {
            options.resources = value();
        } else if (name == "--settings") {
            options.settings = value();
        } else if (name == "--scene") {
            options.scene = value();
        } else if (name == "--seed") {
            options.seed = parsed(ParseNumber<std::uint64_t>, "a whole number");
        } else if (name == "--size") {
            options.size = parsed(ParseSize, "WxH, each from 16 to 8192");
        } else if (isDriver && name == "--date") {
            options.date = parsed(Calendar::Parse, "a time such as 2030-01-31T23:59:00Z");
        } else if (isDriver && options.script.empty() && (name == "-" || !name.starts_with('-'))) {
            // A lone hyphen is a script, while longer words that begin with one are options. A
            // second script no longer fits this branch and ends as an unknown option.
            options.script = name;
        } else {
            throw FatalError(fmt::format("unknown option {}; see --help", name));
        }
    }
    // Can only be checked after the loop, since the script or --help may come last.
    if (isDriver && options.script.empty() && !options.help)
        throw FatalError("no script is named; see --help");
    return options;
}

std::string Usage(Program program, std::string_view programName) {
    const bool isDriver = program == Program::Driver;
    return fmt::format("Usage: {} [options]{}\n{}{}", programName, isDriver ? " SCRIPT" : "", kCommonHelp,
                       isDriver ? kDriverHelp : "");
}

} // namespace brimvale
