#pragma once

#include <vector>

#include "screens/lobby/LobbyTutorialTarget.h"

namespace brimvale {

class UiSelectBonusButton;

/// The row of level buttons.
class UiSelectBonus : public LobbyTutorialTarget {
public:
    /// From the first level up.
    std::vector<Ref<UiSelectBonusButton>> btns;

    Button* BtnForTutorial() const override;

private:
    void Created() override;
    void UpdateUi();
};

} // namespace brimvale
