#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace brimvale {

/// A thread that runs short jobs in order, away from the frame. Created and used on the main thread.
class Worker {
public:
    Worker();

    /// Finishes the queued jobs first.
    ~Worker();

    /// The future holds the job's result or failure; a task gets it with Await.
    template <class Job>
    auto Run(Job job) {
        const auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto answer = task->get_future();
        Push([task] { (*task)(); });
        return answer;
    }

    /// Waits until every worker is idle. On a virtual clock each frame begins with this, so that answers come
    /// in the same frame on every run.
    static void SettleAll();

private:
    void Push(std::function<void()> job);
    void Serve();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _jobs; // the running one stays at the front
    bool _closing = false;
    std::thread _thread;
};

} // namespace brimvale
