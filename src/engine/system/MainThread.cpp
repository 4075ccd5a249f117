/*
 * Collects work under a mutex until it is run or dropped.
 */
#include "engine/system/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/Failure.h"

namespace brimvale::MainThread {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock lock(mutex);
    return std::exchange(posted, {});
}

} // namespace

void Post(std::function<void()> work) {
    const std::scoped_lock lock(mutex);
    posted.push_back(std::move(work));
}

void RunPosted() {
    // The list is taken and the lock released before anything runs, so work may itself post; what
    // it posts waits for the next call.
    for (const auto& work : TakePosted()) Guarded(work);
}

void DropPosted() {
    TakePosted();
}

} // namespace brimvale::MainThread
