#pragma once

#include "engine/scene/Component.h"

namespace brimvale {

class Button;
class Text;

/// Counts down to the next play-time reward, and opens it once it is due.
class UiBtnLobbyPlayTimeReward : public Component {
public:
    Ref<Text> tmpProgressTime;
    Ref<Button> btnShow;

private:
    void Created() override;
    void Tick() override;
    void OnClickShow();
};

} // namespace brimvale
