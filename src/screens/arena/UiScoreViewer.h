#pragma once

#include "core/events/EventData.h"
#include "engine/scene/Component.h"

namespace brimvale {

class MainController;
class Text;

/// The gold picked up in this run, rolling up to each new amount.
class UiScoreViewer : public Component {
public:
    Ref<Text> tmpValue;

    void Initialize();
    void UpdateUi();

    float CurrentViewer() const { return _currentViewer; }
    float TargetValue() const { return _targetValue; }

private:
    void Created() override;
    void Started() override { Initialize(); }
    void Tick() override;
    void Destroyed() override;
    void OnUpdate(const EventData<MainController>& event);

    float _currentViewer = 0;
    float _targetValue = 0;
};

} // namespace brimvale
