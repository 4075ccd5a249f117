#pragma once

#include "engine/ui/Button.h"
#include "screens/lobby/LobbyTutorialTarget.h"

namespace brimvale {

class LocalizeText;

/// The mode selector and the start button. Locked modes can be browsed; it is the start that refuses them.
class UiDifficultViewer : public LobbyTutorialTarget {
public:
    Ref<LocalizeText> localizeDifficult;
    Ref<Button> btnPrev; // may be absent
    Ref<Button> btnNext; // may be absent
    Ref<Button> btnStart;

    /// The shown mode's position in the order of browsing.
    int CurrentIndex() const { return _currentIndex; }

    Button* BtnForTutorial() const override { return btnStart.Get(); }

private:
    void Created() override;
    void Started() override { UpdateUi(); }
    void UpdateUi();
    void OnClickPrev() { Browse(-1); }
    void OnClickNext() { Browse(+1); }
    void Browse(int step);
    void OnClickStart();
    void RequestTutorial();

    int _currentIndex = 0;
};

} // namespace brimvale
