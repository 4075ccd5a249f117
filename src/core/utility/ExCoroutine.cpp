/*
 * Runs routines on one host object, made on demand and kept across scenes; starting goes through
 * Instance, while stopping needs only the handle.
 */
#include "core/utility/ExCoroutine.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace brimvale {

ExCoroutine& ExCoroutine::Instance() {
    if (!_instance) {
        SceneObject& host = CreateObject("ExCoroutine");
        host.KeepAcrossScenes();
        _instance = host.Add<ExCoroutine>();
    }
    return *_instance;
}

RoutineHandle ExCoroutine::ExStartCoroutine(Routine routine) {
    return Instance().StartRoutine(std::move(routine));
}

void ExCoroutine::ExStopCoroutine(const RoutineHandle& handle) {
    if (handle) handle->Stop();
}

RoutineHandle ExCoroutine::StartOnceCoroutine(Routine routine, const RoutineHandle& previous) {
    // Stopped first, so that the two never run side by side.
    ExStopCoroutine(previous);
    return ExStartCoroutine(std::move(routine));
}

void ExCoroutine::DestroyExCoroutine() {
    // Instance is avoided here, since it would create a host merely to clear it.
    if (_instance) _instance->Clear();
}

} // namespace brimvale
