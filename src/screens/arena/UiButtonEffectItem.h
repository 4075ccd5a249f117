/*
 * Gives each effect button a click handler without parameters that names one fixed effect. All of
 * them go through the static Activate, so a change there reaches every button.
 */
#pragma once

#include "engine/scene/Component.h"
#include "tables/ColumnEnums.h"

namespace brimvale {

/// Starts item effects for free, for trying them out.
class UiButtonEffectItem : public Component {
public:
    void OnClickClockItem() { Activate(EEffectFunction::Clock); }
    void OnClickThunder() { Activate(EEffectFunction::Thunder); }
    void OnClickShield() { Activate(EEffectFunction::Shield); }
    void OnClickMagnetic();
    void OnClicHeart() { Activate(EEffectFunction::Heart); }
    void OnClicBomb() { Activate(EEffectFunction::Bomb); }

private:
    static void Activate(EEffectFunction kind);
};

} // namespace brimvale
