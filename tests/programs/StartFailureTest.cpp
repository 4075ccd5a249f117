/*
 * Runs the built programs as separate processes and judges them by their exit status and printed
 * text. A start that cannot succeed has to end with status 1 and a single line on standard error,
 * while a call for help ends with 0. RunInBuild hands the command to a shell, so the cases can set
 * environment variables and redirect output within the command text.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>

#include "engine/base/Files.h"
#include "support/basic/Folders.h"

namespace brimvale {
namespace {

using testing::HasSubstr;

// An untouched Outcome also stands for a command whose pipe could not be opened.
struct Outcome {
    int status = -1; // the exit status, or -1 if the program did not exit by itself
    std::string output;
};

/// Runs a command in the build folder, with nothing on its input, and keeps what it prints.
Outcome RunInBuild(const std::string& command) {
    // The && keeps the command from running in the wrong folder if cd fails. With /dev/null as
    // input, a program that reads from it meets the end at once and does not wait for a terminal.
    const std::string line = "cd '" + test::BuildFolder().string() + "' && " + command + " </dev/null";
    std::FILE* pipe = ::popen(line.c_str(), "r");
    if (!pipe) return {};
    Outcome outcome;
    char chunk[4096];
    // Reads to the end before closing, so a program with much output does not block on a full pipe
    // or lose its reader.
    while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, pipe))
        outcome.output.append(chunk, count);
    const int status = ::pclose(pipe);
    // An abort ends either as a signal, kept as -1, or as the shell's 128 plus the signal number,
    // 134 for SIGABRT. Neither passes for the expected 1.
    if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
    return outcome;
}

TEST(StartFailure, IsOneLineAndAFailingStatusNeverAnAbort) {
    const test::TempFolder folder;
    ReplaceFile(folder / "broken.json", R"({"tableKey": )");
    std::filesystem::create_directory(folder / "bare");
    // This folder exists but holds nothing except empty settings, so the complaint expected is
    // about the font and not about the folder.
    ReplaceFile(folder / "bare/settings.json", "{}");
    const std::string data = " --data-dir " + (folder / "data").string();

    const std::pair<std::string, const char*> cases[] = {
        {"./brimvale-drive --fast -", "brimvale-drive: unknown option --fast"},
        {"./brimvale-drive --size 10x10 -", "--size takes"},
        {"./brimvale-drive" + data + " --settings " + (folder / "broken.json").string() + " -",
         "broken.json"},
        {"./brimvale-drive" + data + " --settings " + (folder / "absent.json").string() + " -",
         "absent.json"},
        {"./brimvale-drive" + data + " --resources " + (folder / "absent").string() + " -",
         "cannot read the resource folder"},
        {"./brimvale-drive" + data + " --resources " + (folder / "bare").string() + " -", "font"},
        {"./brimvale-drive" + data + " --scene Nowhere -", "no scene named 'Nowhere'"},
        {"./brimvale-drive" + data + " " + (folder / "absent.txt").string(), "absent.txt"},
        {"./brimvale --fast", "brimvale: unknown option --fast"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ./brimvale" + data, "no display"},
        {"env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:9999 ./brimvale" + data,
         "cannot open the display"},
    };
    // The order of the redirections matters: standard error is first pointed at the pipe, then
    // standard output is dropped. The other way round, both would be dropped.
    for (const auto& [command, expected] : cases) {
        // Only standard error is kept.
        const Outcome outcome = RunInBuild(command + " 2>&1 >/dev/null");
        EXPECT_EQ(outcome.status, 1) << command;
        EXPECT_THAT(outcome.output, HasSubstr(expected)) << command;
        // Counts line ends, so a message without one fails just as a message of several lines
        // does.
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << command << '\n' << outcome.output;
    }
}

TEST(StartFailure, HelpNamesEveryOptionAndStep) {
    EXPECT_EQ(RunInBuild("./brimvale --help >/dev/null").status, 0);
    const Outcome help = RunInBuild("./brimvale-drive --help");
    EXPECT_EQ(help.status, 0);
    for (const char* name :
         {"--data-dir DIR", "--resources DIR", "--settings FILE", "--scene NAME", "--seed N", "--size WxH",
          "--help", "--date", "wait S", "sleep S", "tap NAME", "press X Y", "move X Y", "release", "back",
          "until NAME", "expect TEXT", "tree", "shot FILE"}) {
        EXPECT_THAT(help.output, HasSubstr(name));
    }
}

} // namespace
} // namespace brimvale
