/*
 * Runs a text script against a Driver, one step a line: a word, then its argument. Helpers check
 * and convert the argument before the driver is called, and report a bad one as a StepFailure. The
 * first failing step ends the script, with its line number and text added to the message.
 */
#include "engine/drive/Script.h"

#include <fmt/core.h>

#include <istream>
#include <ostream>

#include "engine/base/Numbers.h"
#include "engine/drive/Driver.h"

namespace brimvale {
namespace {

/// The first word, and what follows it.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    // Without a blank the end is the text's size, so the rest is empty; npos would make substr
    // throw.
    const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
    return {text.substr(0, end), Trim(text.substr(end))};
}

double SecondsIn(std::string_view text) {
    const auto seconds = ParseNumber<double>(text);
    // The upper limit keeps the frame count computed from it well within range. A missing argument
    // fails here too, as it is not a number.
    if (!seconds || *seconds < 0 || *seconds > 1e9) throw StepFailure("expected a number of seconds");
    return *seconds;
}

Vec2 PointIn(std::string_view text) {
    const auto [first, second] = SplitWord(text);
    const auto x = ParseNumber<float>(first);
    // The second part is all that follows the first word, so "10 20 30" fails: "20 30" is not one
    // number.
    const auto y = ParseNumber<float>(second);
    if (!x || !y || std::max(std::abs(*x), std::abs(*y)) > 1e6f)
        throw StepFailure("expected X and Y in pixels");
    return {*x, *y};
}

std::string_view Required(std::string_view argument) {
    if (argument.empty()) throw StepFailure("the step needs an argument");
    return argument;
}

void RunStep(Driver& driver, std::string_view line, std::ostream& output) {
    const auto [step, argument] = SplitWord(line);
    if (step == "wait") return driver.Wait(SecondsIn(argument));
    if (step == "sleep") return driver.Sleep(SecondsIn(argument));
    // The argument is the whole rest of the line, so names and texts may contain spaces.
    if (step == "tap") return driver.Tap(Required(argument));
    if (step == "press") return driver.Press(PointIn(argument));
    if (step == "move") return driver.Move(PointIn(argument));
    if (step == "until") return driver.Until(Required(argument));
    if (step == "expect") return driver.Expect(Required(argument));
    if (step == "shot") return driver.Shot(Required(argument));
    // From here on the whole line is compared, so a step without arguments rejects extra words:
    // "back 2" is an unknown step.
    if (line == "release") return driver.Release();
    if (line == "back") return driver.Back();
    if (line != "tree") throw StepFailure("unknown step");
    output << driver.Tree() << std::flush;
}

} // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& output) {
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        // Counted before blank lines and # comments are skipped, so that the number matches the
        // line in the script.
        ++number;
        const std::string_view line = Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            RunStep(driver, line, output);
        } catch (const std::exception& failure) {
            throw StepFailure(fmt::format("line {}: {}: {}", number, line, failure.what()));
        }
    }
    // getline stops at the end and on a read error alike; without this check, a script cut short
    // would pass as complete.
    if (script.bad()) throw StepFailure("cannot read the script");
}

} // namespace brimvale
