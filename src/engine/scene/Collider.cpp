/*
 * Keeps a collider among the world's triggers while enabled and started; before the start, Enabled
 * leaves adding to Started.
 */
#include "engine/scene/Collider.h"

#include "engine/scene/World.h"

namespace brimvale {

void Collider::Enabled() {
    if (HasStarted()) World::Current().Triggers().Add(*this);
}

void Collider::Started() {
    World::Current().Triggers().Add(*this);
}

void Collider::Disabled() {
    if (HasStarted()) World::Current().Triggers().Remove(*this);
}

} // namespace brimvale
