/*
 * Stores the state and turns one look on and the other off; either look may be null.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/CopyMap.h"
#include "engine/scene/SceneObject.h"

namespace brimvale {

void Toggle::SetIsOn(bool on) {
    _isOn = on;
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
}

void Toggle::Relink(const CopyMap& copies) {
    copies.Relink(onLook);
    copies.Relink(offLook);
}

} // namespace brimvale
