/*
 * Runs coroutines on behalf of owners, holding each in a heap record whose suspension says which
 * coroutine goes on and when. Start and ResumeDue both go through Resume; stopping only marks a
 * record, and Sweep frees it.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/Failure.h"
#include "engine/scene/Time.h"

namespace brimvale {

RoutineHandle Scheduler::Start(const Tracked& owner, Routine routine) {
    RunningRoutine& running =
        *_routines.emplace_back(std::make_unique<RunningRoutine>(Watch(owner), std::move(routine)));
    // Nested tasks copy this pointer when awaited, so a wait at any depth writes here. The
    // record's heap address stays valid when the list grows.
    running._routine._handle.promise().suspension = &running._suspension;
    running._suspension = {running._routine._handle, [] { return true; }};
    Resume(running);
    return running;
}

void Scheduler::StopAll(const Tracked& owner) {
    const Watch watch(owner);
    for (const auto& running : _routines) {
        if (running->_owner == watch) running->Stop();
    }
}

void Scheduler::ResumeDue() {
    // By index: a routine may start others.
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        // One already started or resumed this frame waits for the next.
        if (_routines[i]->_lastFrame != Time::FrameCount()) Resume(*_routines[i]);
    }
}

void Scheduler::Resume(RunningRoutine& running) {
    if (!running.IsRunning()) return;
    running._lastFrame = Time::FrameCount();

    // Stays false if the condition throws, which ends the routine.
    bool stillWaiting = false;
    Guarded([&] {
        if (running._suspension.isOver()) running._suspension.next.resume();
        stillWaiting = !running._routine.await_ready();
        if (!stillWaiting) running._routine.await_resume();
    });
    if (!stillWaiting) running.Stop();
}

void Scheduler::Sweep() {
    // Unwinding may start routines, so the ended ones leave the list before they are freed.
    std::vector<std::unique_ptr<RunningRoutine>> ended;
    for (auto& running : _routines) {
        if (!running->IsRunning()) ended.push_back(std::move(running));
    }
    std::erase(_routines, nullptr);
}

} // namespace brimvale
