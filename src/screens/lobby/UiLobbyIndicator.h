#pragma once

#include "engine/scene/Component.h"

namespace brimvale {

class UiItemIndicator;

/// The player's gold and gems.
class UiLobbyIndicator : public Component {
public:
    Ref<UiItemIndicator> goldInidcator;
    Ref<UiItemIndicator> gemInidcator;

private:
    void Started() override;
    void Destroyed() override;
};

} // namespace brimvale
