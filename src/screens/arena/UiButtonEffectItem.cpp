/*
 * Passes a button's choice of effect to the effect manager, with no check or cost on the way; the
 * magnetic handler also logs the click.
 */
#include "screens/arena/UiButtonEffectItem.h"

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "gameplay/effects/EffecManager.h"

namespace brimvale {

void UiButtonEffectItem::OnClickMagnetic() {
    Activate(EEffectFunction::Magnetic);
    Log::Info("onClickMagnetic");
}

void UiButtonEffectItem::Activate(EEffectFunction kind) {
    GameManager::Instance().EffectManager().ActivateItem(kind);
}

} // namespace brimvale
