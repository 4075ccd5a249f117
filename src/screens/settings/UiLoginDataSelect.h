#pragma once

#include <vector>

#include "popups/UiDepthPopup.h"

namespace brimvale {

class Button;

/// Asks whether to go on with this device's progress or the cloud's. Closed without a choice, it is offered
/// again at the next sign-in.
class UiLoginDataSelect : public UiDepthPopup {
public:
    std::vector<Ref<Button>> btnClose;
    Ref<Button> btnClient;
    Ref<Button> btnCloud;

    void OnClickCloudData();

private:
    void Created() override;
    void OnClickClientData();
};

} // namespace brimvale
