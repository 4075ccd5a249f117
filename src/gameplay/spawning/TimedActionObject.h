#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace brimvale {

/// Once started, waits, runs an action and destroys its object. If the object goes first, nothing is run.
class TimedActionObject : public Component {
public:
    void StartTimer(std::function<void()> onComplete, float delay);

    /// In seconds of game time.
    float Delay() const { return _delay; }

private:
    Routine WaitAndAct();

    float _delay = 1;
    std::function<void()> _callback;
};

} // namespace brimvale
