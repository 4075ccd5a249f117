#pragma once

#include <functional>

namespace brimvale::test {

/// Runs the body in a child process and fails the test if anything in it fails. The game keeps state for the
/// life of its process, so this is how a test restarts it.
void InOwnProcess(const std::function<void()>& body);

} // namespace brimvale::test
