#pragma once

#include <functional>
#include <vector>

namespace brimvale::test {

/// Runs the body in a child process and fails the test if anything in it fails. The game keeps state for the
/// life of its process, so this is how a test restarts it.
void InOwnProcess(const std::function<void()>& body);

/// Runs each body in a child process of its own, all at once, and waits for them all.
void InOwnProcesses(const std::vector<std::function<void()>>& bodies);

} // namespace brimvale::test
