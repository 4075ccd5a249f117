#include "engine/scene/Collider.h"

#include "engine/scene/World.h"

namespace brimvale {

void Collider::Enabled() {
    World::Current().Triggers().Add(*this);
}

void Collider::Disabled() {
    World::Current().Triggers().Remove(*this);
}

} // namespace brimvale
