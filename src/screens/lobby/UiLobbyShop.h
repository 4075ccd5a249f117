#pragma once

#include <vector>

#include "popups/UiDepthPopup.h"

namespace brimvale {

class Button;

/// The shop panel. Its cells sell on their own.
class UiLobbyShop : public UiDepthPopup {
public:
    std::vector<Ref<Button>> btnClose;

private:
    void Created() override;
    void Destroyed() override;
};

} // namespace brimvale
