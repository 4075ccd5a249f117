/*
 * Holds the widgets of the artifact popup and the one artifact that both its display and its
 * upgrade act on.
 */
#pragma once

#include <vector>

#include "core/events/EventData.h"
#include "engine/base/Color.h"
#include "popups/UiDepthPopup.h"

namespace brimvale {

class ArtifactInfo;
class Button;
class Image;
class Slider;
class Text;

/// Browses the artifacts and levels the one shown for gold.
class UiLobbyArtifactUpgrade : public UiDepthPopup {
public:
    Ref<Button> btnUpgrade;
    Ref<Button> btnLeft;
    Ref<Button> btnRight;
    std::vector<Ref<Button>> btnClose;
    Ref<Image> imgIcon;
    Ref<Text> tmpName;
    Ref<Text> tmpDesc;
    Ref<Text> tmpLv;
    Ref<Text> tmpProgress;
    Ref<Text> tmpProductValue;
    Ref<Slider> slider;

    // Null until the first SetInfo. The member hides the type of the same name inside the class,
    // so the type is written with its namespace here.
    Ref<brimvale::ArtifactInfo> ArtifactInfo;

    void SetInfo(brimvale::ArtifactInfo& info);
    void UpdateUi();
    void OnClickLeft();
    void OnClickRight();
    void OnClickUpgrade();

private:
    void Created() override;
    void Destroyed() override;
    // The event's data is ignored: an update of another artifact also redraws the one shown.
    void OnUpdateArtifactInfo(const EventData<brimvale::ArtifactInfo>&) { UpdateUi(); }

    Color _defaultColorProduct;
};

} // namespace brimvale
