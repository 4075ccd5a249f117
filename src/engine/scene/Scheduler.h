#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Task.h"

namespace brimvale {

/// A routine that has been started.
class RunningRoutine : public Tracked {
public:
    RunningRoutine(Watch owner, Routine routine) : _owner(std::move(owner)), _routine(std::move(routine)) {}

    /// It is not resumed again.
    void Stop() { _stopped = true; }
    bool IsRunning() const { return !_stopped && _owner.Listens(); }

private:
    friend class Scheduler;

    Watch _owner;
    Routine _routine;
    Suspension _suspension;
    std::uint64_t _lastFrame = 0;
    bool _stopped = false;
};

using RoutineHandle = Ref<RunningRoutine>;

/// Owns the started routines and resumes them, in the order they were started.
class Scheduler {
public:
    /// Runs the routine up to its first wait.
    RoutineHandle Start(const Tracked& owner, Routine routine);
    void StopAll(const Tracked& owner);

    void ResumeDue();

    /// Frees the routines that have ended, were stopped or lost their owner, which unwinds their locals.
    void Sweep();

private:
    static void Resume(RunningRoutine& running);

    std::vector<std::unique_ptr<RunningRoutine>> _routines;
};

} // namespace brimvale
