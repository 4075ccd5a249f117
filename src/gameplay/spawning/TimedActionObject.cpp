/*
 * Waits once, runs a callback and then destroys its own object, so each object serves a single
 * timer.
 */
#include "gameplay/spawning/TimedActionObject.h"

#include "engine/scene/SceneObject.h"

namespace brimvale {

void TimedActionObject::StartTimer(std::function<void()> onComplete, float delay) {
    _delay = delay;
    _callback = std::move(onComplete);
    StartRoutine(WaitAndAct());
}

Routine TimedActionObject::WaitAndAct() {
    co_await Seconds(_delay);
    // An empty callback is skipped, and the object is still destroyed.
    if (_callback) _callback();
    Object().Destroy();
}

} // namespace brimvale
