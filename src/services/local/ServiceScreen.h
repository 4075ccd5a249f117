#pragma once

#include "engine/scene/Component.h"

namespace brimvale {

class Button;

/// A screen that a service lays over the game, on a canvas of its own. While it is up, the back key is its
/// close button and means nothing to the game.
class ServiceScreen : public Component {
public:
    Ref<Button> btnClose;

    int ExecutionOrder() const override { return -1000; }

protected:
    void Created() override;
    void Tick() override;

    virtual void Close();
};

} // namespace brimvale
