/*
 * Moves both clocks on by one frame: at a scale of 2, a stall of 0.5 s adds 0.2 s of game time.
 */
#include "engine/scene/Time.h"

#include <algorithm>

namespace brimvale {

void Time::Advance(double realSeconds) {
    const double gameSeconds = std::min(realSeconds, kLongestFrame) * _scale;
    _delta = static_cast<float>(gameSeconds);
    _realDelta = static_cast<float>(realSeconds);
    _now += gameSeconds;
    _realNow += realSeconds;
    ++_frameCount;
}

} // namespace brimvale
