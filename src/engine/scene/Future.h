#pragma once

#include <future>

#include "engine/scene/Task.h"

namespace brimvale {

/// Waits, without holding up the frame, for an answer from any thread; gives its value or throws its failure.
template <class T>
Task<T> Await(std::future<T> answer) {
    co_await Until([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    co_return answer.get();
}

} // namespace brimvale
