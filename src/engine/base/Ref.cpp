/*
 * Manages the small shared record that outlives a Tracked object until the last Watch lets go, so
 * handles can still ask about it.
 */
#include "engine/base/Ref.h"

#include <stdexcept>

namespace brimvale {

void Watch::Release(Life* life) noexcept {
    if (--life->holders == 0) delete life;
}

Tracked::Tracked() {
    _self._life = new Watch::Life;
}

Tracked::~Tracked() {
    // Other watches may still hold the record; _self then gives up its own share.
    _self._life->exists = false;
    _self._life->listens = false;
}

void ThrowEmptyRef() {
    throw std::logic_error("the object was destroyed, or never set");
}

} // namespace brimvale
