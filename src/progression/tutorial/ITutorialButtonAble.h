#pragma once

namespace brimvale {

class Button;

/// A tutorial target with a button that a step can have the player press.
class ITutorialButtonAble {
public:
    virtual ~ITutorialButtonAble() = default;

    /// Null while there is nothing to press.
    virtual Button* BtnForTutorial() const = 0;
};

} // namespace brimvale
