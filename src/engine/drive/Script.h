#pragma once

#include <iosfwd>

namespace brimvale {

class Driver;

/// Plays a script, one step a line. The first step that fails throws a StepFailure that names its line.
void RunScript(Driver& driver, std::istream& script, std::ostream& output);

} // namespace brimvale
