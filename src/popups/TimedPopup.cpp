/*
 * Polls the animation on each tick and closes once it has stopped, so one that was never started
 * closes the popup at its first tick.
 */
#include "popups/TimedPopup.h"

#include "engine/graphics/Animation.h"

namespace brimvale {

void TimedPopup::Tick() {
    if (!anim->IsPlaying()) Close();
}

} // namespace brimvale
