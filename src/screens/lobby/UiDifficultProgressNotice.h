#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brimvale {

class ProgressCondition;
class Text;

/// Marks a mode as locked and says what unlocks it. Its object goes as soon as the condition is met.
class UiDifficultProgressNotice : public Component {
public:
    Ref<Text> tmpDesc; // may be absent
    std::string progressStageKey;

private:
    void Started() override;
    void Tick() override;
    void UpdateUi();

    Ref<ProgressCondition> _condition;
};

} // namespace brimvale
