#pragma once

#include <string_view>

#include "engine/system/Options.h"

namespace brimvale {

/// What both programs' main does: reads the command line, then prints the help or calls `run`. A failure
/// becomes one line on standard error. Gives the exit status.
int RunProgram(Program program, std::string_view name, int argc, char** argv, void (*run)(const Options&));

} // namespace brimvale
