/*
 * Turns the command line into options, and any std::exception from parsing or from the run itself
 * into a failing exit status. Asking for help counts as success and skips the run.
 */
#include "app/RunProgram.h"

#include <fmt/core.h>

#include <cstdlib>
#include <exception>

namespace brimvale {

int RunProgram(Program program, std::string_view name, int argc, char** argv, void (*run)(const Options&)) {
    try {
        const Options options = ParseOptions(program, {argv + 1, argv + argc});
        if (options.help) {
            fmt::print("{}", Usage(program, name));
        } else {
            run(options);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", name, failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace brimvale
