#include "engine/scene/Task.h"

#include "engine/scene/Time.h"

namespace brimvale {
namespace {

Wait For(double seconds, TimeBase base) {
    // Frame times that add up to the wait exactly must not fall short of it by a rounding error.
    constexpr double kSlack = 1e-6;
    return Wait([base, end = NowOn(base) + seconds - kSlack] { return NowOn(base) >= end; });
}

} // namespace

Wait NextFrame() {
    return Wait([] { return true; });
}

Wait Seconds(double gameSeconds) {
    return For(gameSeconds, TimeBase::Game);
}

Wait RealSeconds(double seconds) {
    return For(seconds, TimeBase::Real);
}

Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

} // namespace brimvale
