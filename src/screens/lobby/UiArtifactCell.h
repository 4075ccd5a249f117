#pragma once

#include "core/events/EventData.h"
#include "engine/scene/Component.h"
#include "progression/artifacts/ArtifactInfo.h"

namespace brimvale {

class Button;
class Image;
class Slider;
class Text;
class UiLobbyArtifact;

/// One artifact in the artifact panel's grid: its level and its experience toward the next.
class UiArtifactCell : public Component {
public:
    Ref<Button> btn;
    Ref<Image> imgIcon;
    /// The cover, shown while the artifact is not owned.
    Ref<SceneObject> goIsOwn;
    Ref<Text> tmpLv;
    Ref<Text> tmpProgress;
    Ref<Slider> slider;

    Ref<brimvale::ArtifactInfo> ArtifactInfo;

    void Initialize(UiLobbyArtifact& parant, brimvale::ArtifactInfo& info);
    void UpdateUi();

private:
    void Created() override;
    void Destroyed() override;
    void OnClick();
    void OnUpdateArtifactInfo(const EventData<brimvale::ArtifactInfo>&) { UpdateUi(); }

    Ref<UiLobbyArtifact> _parant;
};

/// How a cell and the level-up popup show an artifact's level and experience.
void ShowArtifactGrowth(const ArtifactInfo& info, Text& tmpLv, Text& tmpProgress, Slider& slider);

} // namespace brimvale
