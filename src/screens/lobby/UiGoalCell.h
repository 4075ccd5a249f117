#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"

namespace brimvale {

class Button;
class Image;
class LocalizeText;
class Text;

/// What a mission's cell and an achievement's cell share: a description with a target, a reward and a claim.
class UiGoalCell : public Component {
public:
    Ref<SceneObject> goIsRewarded;
    Ref<LocalizeText> localizeDesc;
    Ref<Image> imgRewardIcon;
    Ref<Text> tmpReward;
    Ref<Button> btnReward;

    virtual void UpdateUi() = 0;

protected:
    struct Look {
        std::string_view desc;
        std::int64_t target;
        bool isClaimable;
        bool isClaimed;
        std::string_view thumbnail;
        std::int64_t amount;
    };

    void Show(const Look& look);
    virtual void OnReward() = 0;

private:
    void Created() override;
    void Destroyed() override;
    void OnClickReward() { OnReward(); }
};

} // namespace brimvale
