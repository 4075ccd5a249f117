#include "engine/scene/Collider.h"

#include "engine/scene/World.h"

namespace brimvale {

void Collider::Enabled() {
    if (_begun) World::Current().Triggers().Add(*this);
}

void Collider::Started() {
    _begun = true;
    World::Current().Triggers().Add(*this);
}

void Collider::Disabled() {
    if (_listed) World::Current().Triggers().Remove(*this);
}

} // namespace brimvale
