#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "popups/IUiCaller.h"

namespace brimvale {

class Animation;
class LocalizeText;
class Text;

/// The terms of the chosen level: its reward rate, its entry cost and the time to survive.
class UiBonusGradeViewer : public Component, public IUiCaller {
public:
    Ref<Text> tmpRate;
    Ref<Text> tmpConsumProduct;
    Ref<LocalizeText> localizeDesc;
    Ref<Animation> anima;

    void UpdateUi() override;

private:
    void Created() override;
    void Started() override { UpdateUi(); }
    void OnUpdateDifficult();

    Color _defaultColorConsumProduct;
};

} // namespace brimvale
