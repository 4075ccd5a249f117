#pragma once

#include <vector>

#include "popups/UiDepthPopup.h"

namespace brimvale {

class Button;
class LocalizeText;
class UiLobbyAchievementsViewer;
class UiLobbyQuestViewer;

/// The quest panel: today's missions on one tab, the achievements on the other.
class UiLobbyQuest : public UiDepthPopup {
public:
    std::vector<Ref<Button>> btnClose;
    Ref<Button> btnQuest;
    Ref<Button> btnAchieve;
    /// Tells that mission rewards are tripled.
    Ref<SceneObject> goIsPurchase;
    Ref<LocalizeText> localizeTitle;
    Ref<UiLobbyQuestViewer> uiQuest;
    Ref<UiLobbyAchievementsViewer> uiAchieve;

    /// The mission tab is shown.
    bool toggle = true;

    void OnClickQuest();
    void OnClickAchieve();
    void UpdateUi();

private:
    void Created() override;
    void Enabled() override;
    void Started() override { UpdateUi(); }
    void Destroyed() override;
};

} // namespace brimvale
