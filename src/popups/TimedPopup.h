#pragma once

#include "popups/UiDepthPopup.h"

namespace brimvale {

class Animation;

/// A popup that closes itself when its animation ends.
class TimedPopup : public UiDepthPopup {
public:
    Ref<Animation> anim;

private:
    void Tick() override;
};

} // namespace brimvale
