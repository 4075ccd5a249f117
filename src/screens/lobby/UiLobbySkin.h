#pragma once

#include <string>
#include <vector>

#include "core/events/EventData.h"
#include "popups/UiDepthPopup.h"

namespace brimvale {

class AvatarInfo;
class Button;
class Image;
class Text;
class UiItemIndicator;
class UiLobbySkinCell;

/// The skin panel: browses the skins, wears an owned one and buys a locked one.
class UiLobbySkin : public UiDepthPopup {
public:
    std::string cellTemplate;
    Ref<SceneObject> Content;
    /// Its format is Require, so that a locked skin's price stays on show.
    Ref<UiItemIndicator> indicator;
    Ref<Button> btnPrev; // may be absent
    Ref<Button> btnNext; // may be absent
    Ref<Button> btnSelect;
    Ref<Button> btnBuy; // may be absent
    /// Closes the panel; may be empty.
    std::vector<Ref<Button>> btnClose;
    Ref<Image> imgInterface;
    Ref<Text> tmpName;
    Ref<Text> tmpDesc;
    Ref<SceneObject> contentSpeedStar;
    Ref<SceneObject> contentStaminaStar;

    void Initialize();
    void UpdateUi();
    void OnClickPrev();
    void OnClickNext();
    void OnClickCell(const UiLobbySkinCell& cell);
    void OnClickSelect();
    void OnClickBuy();

    int CurrentIndex() const { return _currentIndex; }

private:
    void Created() override;
    void Started() override { Initialize(); }
    void Destroyed() override;
    void OnUpdateAvatarInfo(const EventData<AvatarInfo>&) { UpdateUi(); }

    void InitializeButtons();
    void InitializeCell();
    void InitializeFunctionUi();
    void UpdateButtonStates();
    void UpdateInterface();
    void UpdateFunctionUi();
    AvatarInfo* Browsed() const;

    std::vector<Ref<UiLobbySkinCell>> _list;
    int _currentIndex = 0;
    bool _isInitialized = false;
};

} // namespace brimvale
