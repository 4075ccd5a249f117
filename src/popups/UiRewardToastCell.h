#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace brimvale {

/// The icon and amount of one line of a reward toast.
class UiRewardToastCell : public Component {
public:
    Ref<Image> imgIcon;
    Ref<Text> tmpCount;

    void UpdateUi(const Sprite* sprite, const std::string& text) {
        imgIcon->sprite = sprite;
        tmpCount->text = text;
    }
};

} // namespace brimvale
