/*
 * Runs the packer on three folders and prints what is wrong to stderr. Problems in the sources,
 * exceptions and a wrong argument count all end in a failing exit code.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "Packer.h"

int main(int argc, char** argv) {
    // The program name counts as the first argument.
    if (argc != 4) {
        fmt::print(stderr, "Usage: brimvale-tables DATA_FOLDER ART_FOLDER OUTPUT_FOLDER\n");
        return EXIT_FAILURE;
    }
    try {
        const auto problems = brimvale::packer::PackTables({argv[1], argv[2], argv[3]});
        for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
        return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
