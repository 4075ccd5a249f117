/*
 * Runs each worker's jobs in order on its own thread. Push, Serve, SettleAll and the destructor
 * share one mutex and one condition variable, which announces new jobs, finished jobs and closing
 * alike.
 */
#include "engine/system/Worker.h"

#include <vector>

namespace brimvale {
namespace {

// Never destroyed, so that a worker may itself be owned by a static.
std::vector<Worker*>& AllWorkers() {
    static auto& workers = *new std::vector<Worker*>;
    return workers;
}

} // namespace

// The thread may enter Serve at once, so _thread must stay the last member, after all that Serve
// uses.
Worker::Worker() : _thread(&Worker::Serve, this) {
    AllWorkers().push_back(this);
}

Worker::~Worker() {
    std::erase(AllWorkers(), this);
    {
        const std::scoped_lock lock(_mutex);
        _closing = true;
    }
    _changed.notify_all();
    _thread.join();
}

void Worker::SettleAll() {
    for (Worker* worker : AllWorkers()) {
        std::unique_lock lock(worker->_mutex);
        worker->_changed.wait(lock, [worker] { return worker->_jobs.empty(); });
    }
}

void Worker::Push(std::function<void()> job) {
    {
        const std::scoped_lock lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _changed.notify_all();
}

void Worker::Serve() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _closing || !_jobs.empty(); });
        // Closing ends the loop only once the queue is empty.
        if (_jobs.empty()) return;

        // Pushing to the back of a deque leaves this reference valid, so the job runs unlocked. It
        // is popped only afterwards, so SettleAll cannot mistake a running job for idleness.
        const std::function<void()>& job = _jobs.front();
        lock.unlock();
        job();
        lock.lock();
        _jobs.pop_front();
        _changed.notify_all();
    }
}

} // namespace brimvale
