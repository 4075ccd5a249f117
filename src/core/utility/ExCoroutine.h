#pragma once

#include "engine/scene/Component.h"

namespace brimvale {

/// Owns the routines of code that is no scene object. They outlive the scene that started them.
class ExCoroutine : public Component {
public:
    /// Created on first use, and again if it is ever destroyed.
    static ExCoroutine& Instance();

    static RoutineHandle ExStartCoroutine(Routine routine);

    /// Does nothing for an empty handle.
    static void ExStopCoroutine(const RoutineHandle& handle);

    /// Starts the routine in place of the previous one.
    static RoutineHandle StartOnceCoroutine(Routine routine, const RoutineHandle& previous);

    /// Stops every routine of the host.
    static void DestroyExCoroutine();
    void Clear() { StopAllRoutines(); }

private:
    inline static Ref<ExCoroutine> _instance;
};

} // namespace brimvale
