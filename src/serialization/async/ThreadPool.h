#pragma once

#include <functional>

namespace brimvale::ThreadPool {

/// Runs the work, which must not throw, on one of a few threads that start with the first call. Work still
/// queued when the program exits is finished first.
void Queue(std::function<void()> work);

} // namespace brimvale::ThreadPool
