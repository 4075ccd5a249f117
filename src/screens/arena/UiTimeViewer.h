#pragma once

#include "core/events/EventData.h"
#include "engine/scene/Component.h"

namespace brimvale {

class Text;

/// The time survived so far.
class UiTimeViewer : public Component {
public:
    Ref<Text> tmpTime;

private:
    void Started() override;
    void Destroyed() override;
    void OnStageUpdate(const EventData<float>& event);
};

} // namespace brimvale
