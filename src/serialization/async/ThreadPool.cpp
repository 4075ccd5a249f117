#include "serialization/async/ThreadPool.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

namespace brimvale::ThreadPool {
namespace {

class Pool {
public:
    Pool() {
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
        for (unsigned i = 0; i < count; ++i) {
            _threads.emplace_back([this](const std::stop_token& stop) {
                while (const auto work = Take(stop)) work();
            });
        }
    }

    void Add(std::function<void()> work) {
        const std::scoped_lock lock(_mutex);
        _queue.push(std::move(work));
        _changed.notify_one();
    }

private:
    /// Nothing once the queue is empty and the pool is stopping.
    std::function<void()> Take(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        if (!_changed.wait(lock, stop, [this] { return !_queue.empty(); })) return nullptr;
        auto work = std::move(_queue.front());
        _queue.pop();
        return work;
    }

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::queue<std::function<void()>> _queue;
    std::vector<std::jthread> _threads; // last, so that they are joined before the rest goes
};

} // namespace

void Queue(std::function<void()> work) {
    static Pool pool;
    pool.Add(std::move(work));
}

} // namespace brimvale::ThreadPool
