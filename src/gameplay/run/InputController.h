#pragma once

#include "engine/base/Math.h"

namespace brimvale {

/// Turns the pointer into a floating touch stick, and the back key into closing a popup. Positions are screen
/// pixels with y up.
class InputController {
public:
    /// Once a frame, ahead of everything that reads it.
    static void Update();

    static bool IsMouseDown() { return _isMouseDown; }

    /// Where the current press began.
    static Vec3 InputMouseDown() { return _inputMouseDown; }
    static Vec3 InputMouseDrag();

    /// The steering, of length 0 to 1: gentle near the press point, and full at the stick's reach.
    static Vec3 InputDistance();

    /// Where to draw the knob: the drag, cut off at the stick's reach.
    static Vec3 InputMouseDistance();

    static bool IsUiMode() { return _isUiMode; }
    static void SetUiMode(bool on) { _isUiMode = on; }
    static float MouseSensitivity() { return _mouseSensitivity; }
    static void SetMouseSensitivity(float value) { _mouseSensitivity = value; }

private:
    static Vec3 SteeringDrag();

    inline static float _mouseSensitivity = 1;
    inline static bool _isMouseDown = false;
    inline static bool _isUiMode = false;
    inline static Vec3 _inputMouseDown{0};
};

} // namespace brimvale
