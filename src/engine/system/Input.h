#pragma once

#include "engine/base/Math.h"

/// The one pointer (mouse or finger), the wheel and the back key, as they stand in this frame.
namespace brimvale::Input {

/// In screen pixels.
Vec2 PointerPosition();
bool IsPointerDown();
bool PointerWentDown();
bool PointerWentUp();
bool BackWentDown();

/// Like BackWentDown, but whoever asks later in the frame hears nothing of it.
bool TakeBack();

/// Notches; positive is away from the player.
float Wheel();

struct Event {
    enum class Kind { Move, Press, Release, Wheel, Back };

    Kind kind;
    Vec2 position{0};
    float wheel = 0;
};

void Queue(const Event& event);

/// Takes in the queued events up to the first press or release, so that even the quickest tap spans two
/// frames.
void BeginFrame();

} // namespace brimvale::Input
