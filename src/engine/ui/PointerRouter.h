#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Rostered.h"

namespace brimvale {

class ScrollList;
class Touchable;

/// Turns the pointer into presses, taps and drags of the interface. While no router is active, none arrive.
class PointerRouter : public Rostered<PointerRouter> {
public:
    /// The topmost touchable object at a screen position.
    static Touchable* HitTest(Vec2 pixels);

    /// Hands this frame's input to the first active router.
    static void Dispatch();

private:
    void Disabled() override;

    void Press(Vec2 at);
    void Hold(Vec2 at);
    void Release(Vec2 at);
    Ref<Touchable> EndPress();

    Ref<Touchable> _pressed;
    Ref<ScrollList> _list;
    Vec2 _lastAt{0};
    bool _dragging = false;
};

} // namespace brimvale
