#pragma once

#include "gameplay/run/ITimeControlRequester.h"
#include "screens/widgets/SettingsPopup.h"

namespace brimvale {

/// The pause popup: game time stands still for as long as it exists.
class UiIngameSetting : public SettingsPopup, public ITimeControlRequester {
public:
    Ref<Button> btnGiveUp;

    /// A run ends only in death, so the button stays hidden.
    void OnClickGiveUp() {}

private:
    void Created() override;
    void Destroyed() override;
};

} // namespace brimvale
