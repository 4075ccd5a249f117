#pragma once

#include <string>
#include <vector>

#include "core/events/EventData.h"
#include "engine/base/Color.h"
#include "popups/UiDepthPopup.h"
#include "progression/tutorial/ITutorialButtonAble.h"
#include "progression/tutorial/ITutorialObjectAble.h"

namespace brimvale {

class Button;
class Item;
class Text;
class TutorialAbleObject;
class UiArtifactCell;
class UiLobbyArtifactUpgrade;

/// The artifact panel: a cell for each artifact, and draws paid by advertisement, gold or key.
class UiLobbyArtifact : public UiDepthPopup, public ITutorialObjectAble, public ITutorialButtonAble {
public:
    Ref<SceneObject> Content;
    Ref<Button> btnAds;
    Ref<Button> btnGold;
    Ref<Button> btnKey;
    std::vector<Ref<Button>> btnClose;
    std::string cellTemplate;
    Ref<Text> tmpDailyAdsCount;
    Ref<Text> tmpDailyGoldCount;
    Ref<Text> tmpDailyNeedGold;
    Ref<Text> tmpKeyCount;
    std::vector<std::string> stepKeys;

    /// Asks for the panel's tutorial once there is an owned artifact to point at; may be absent.
    Ref<TutorialAbleObject> tutorial;

    /// The first owned artifact's button.
    Button* BtnForTutorial() const override;
    SceneObject* TargetTransform() const override;
    const std::vector<std::string>& StepKey() const override { return stepKeys; }

    void UpdateUi();
    void OnSelect(const UiArtifactCell& cell);

    void OnClickAds();
    void OnClickGold();
    void OnClickKey();

private:
    void Created() override;
    void Destroyed() override;
    void OnItemUpdate(const EventData<Item>&) { UpdateUi(); }

    std::vector<Ref<UiArtifactCell>> _list;
    Ref<UiLobbyArtifactUpgrade> _selectPopup;
    Color _defaultColorProduct;
};

} // namespace brimvale
