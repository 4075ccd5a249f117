#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>

namespace brimvale {

/// A failure that the program cannot go on from. It passes through callbacks and routines up to main, which
/// prints its one line and exits.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Starts the log line of a failure that nothing handled.
inline constexpr std::string_view kEscapedFailure = "Unhandled failure: ";

void LogEscapedFailure(const std::exception& failure);

/// Runs game code on the engine's behalf: a failure that escapes it is logged, and the frame goes on.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& failure) {
        LogEscapedFailure(failure);
    }
}

} // namespace brimvale
