#include "serialization/async/SerializerAsync.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "serialization/async/ThreadPool.h"

namespace brimvale::SerializerAsync::detail {

void RequireCallback(bool given) {
    if (!given) throw std::invalid_argument("_CalledWhenFinished is null!");
}

void Run(std::function<void()> work, std::function<void()> afterwards) {
    ThreadPool::Queue([work = std::move(work), afterwards = std::move(afterwards)] {
        try {
            work();
        } catch (const std::exception& failure) {
            Log::Error("An asynchronous serializer call failed: {}", failure.what());
        }
        if (afterwards) afterwards();
    });
}

} // namespace brimvale::SerializerAsync::detail
