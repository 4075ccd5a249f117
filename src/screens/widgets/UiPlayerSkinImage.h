#pragma once

#include "engine/scene/Component.h"

namespace brimvale {

class Image;

/// Shows the skin that the player has chosen.
class UiPlayerSkinImage : public Component {
public:
    Ref<Image> imgSkin;

private:
    void Created() override;
    void Started() override { UpdateUi(); }
    void UpdateUi();
};

} // namespace brimvale
