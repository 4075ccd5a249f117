#pragma once

#include <array>

#include "core/events/EventData.h"
#include "engine/scene/Component.h"
#include "progression/pass/PassInfo.h"

namespace brimvale {

class Button;
class Image;
class Text;

/// One step of the pass: its time, and its normal reward on the left and premium reward on the right.
class UiLobbyPassCell : public Component {
public:
    Ref<brimvale::PassInfo> PassInfo;
    int Index = 0;

    /// The normal claim, then the premium claim; either claims the whole category.
    std::array<Ref<Button>, 2> btnGetReward;
    Ref<SceneObject> goLine;
    Ref<SceneObject> goFill;
    Ref<Text> tmpTargetValue;
    Ref<Image> leftIcon;
    Ref<Text> tmpLeftValue;
    Ref<SceneObject> leftLock;
    Ref<SceneObject> isLeftRewarded;
    Ref<Image> rightIcon;
    Ref<Text> tmpRightValue;
    Ref<SceneObject> rightLock;
    Ref<SceneObject> isRightRewarded;

    void Initialize(brimvale::PassInfo& passInfo, int index);
    void UpdateUi();
    void OnClickGetReward();

private:
    void Created() override;
    void Destroyed() override;
    void OnUpdatePass(const EventData<std::string>&) { UpdateUi(); }
};

} // namespace brimvale
