#pragma once

#include "core/events/EventData.h"
#include "engine/scene/Component.h"
#include "tables/ColumnEnums.h"

namespace brimvale {

class IEffectBase;

/// A slot that lights up while one item effect runs.
class UiIngameItemProfile : public Component {
public:
    Ref<SceneObject> goActive;
    Ref<SceneObject> goDisable;
    EEffectFunction targetFunction{};

    void UpdateUi(bool on);

private:
    void Created() override;
    void Destroyed() override;
    void OnUpdateEffect(const EventData<IEffectBase>& event);
};

} // namespace brimvale
