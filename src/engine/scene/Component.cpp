/*
 * Passes routines to the current world together with their component, by which StopAllRoutines
 * later ends them.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace brimvale {

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    World::Current().Routines().StopAll(*this);
}

} // namespace brimvale
