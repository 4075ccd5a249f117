// Writes a picture of every screen and popup of the game, in one language and at one screen size, for
// looking the whole game over by eye. Each picture is taken in a game of its own, started on a prepared
// player, so one that cannot be reached leaves the others as they are.
//
//   screen-pictures --out DIR [--lang En] [--size 540x960] [NAME...]
//
// Without names it takes them all; --list prints the names.

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Shots.h"

namespace brimvale::pictures {
namespace {

struct Arguments {
    std::filesystem::path out;
    std::string language = "En";
    Vec2 size{540, 960};
    std::vector<std::string> names;
    bool list = false;
};

[[noreturn]] void Usage(std::string_view problem) {
    std::fprintf(stderr,
                 "%.*s\nusage: screen-pictures --out DIR [--lang Korean|En|Zh|Jp] [--size WxH] [NAME...]\n",
                 static_cast<int>(problem.size()), problem.data());
    std::exit(2);
}

Arguments Parse(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) Usage(fmt::format("{} needs a value", argument));
            return argv[++i];
        };
        if (argument == "--out") {
            arguments.out = value();
        } else if (argument == "--lang") {
            arguments.language = value();
        } else if (argument == "--size") {
            const std::string size = value();
            int width = 0, height = 0;
            if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width < 64 || height < 64) {
                Usage("--size takes WxH, as 540x960");
            }
            arguments.size = {width, height};
        } else if (argument == "--list") {
            arguments.list = true;
        } else if (argument.starts_with("--")) {
            Usage(fmt::format("unknown option {}", argument));
        } else {
            arguments.names.emplace_back(argument);
        }
    }
    if (!arguments.list && arguments.out.empty()) Usage("--out is needed");
    constexpr std::array<std::string_view, 4> kLanguages{"Korean", "En", "Zh", "Jp"};
    if (std::ranges::find(kLanguages, arguments.language) == kLanguages.end()) {
        Usage(fmt::format("there is no language {}", arguments.language));
    }
    return arguments;
}

/// Takes one picture in a child process; false if it could not be taken.
bool TakeInOwnProcess(const Shot& shot, const Arguments& arguments) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        int status = 0;
        try {
            shot.take(Setting{arguments.language, arguments.size,
                              arguments.out / (std::string(shot.name) + ".png")});
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s: %s\n", std::string(shot.name).c_str(), failure.what());
            status = 1;
        }
        std::fflush(nullptr);
        ::_exit(status);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace
} // namespace brimvale::pictures

int main(int argc, char** argv) {
    using namespace brimvale::pictures;
    const Arguments arguments = Parse(argc, argv);
    if (arguments.list) {
        for (const Shot& shot : AllShots()) std::printf("%s\n", std::string(shot.name).c_str());
        return 0;
    }
    for (const std::string& name : arguments.names) {
        if (std::ranges::find(AllShots(), name, &Shot::name) == AllShots().end()) {
            Usage(fmt::format("there is no picture named {}; --list names them", name));
        }
    }
    std::filesystem::create_directories(arguments.out);
    int failed = 0;
    for (const Shot& shot : AllShots()) {
        if (!arguments.names.empty() &&
            std::ranges::find(arguments.names, shot.name) == arguments.names.end()) {
            continue;
        }
        if (!TakeInOwnProcess(shot, arguments)) {
            std::fprintf(stderr, "no picture of %s\n", std::string(shot.name).c_str());
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
