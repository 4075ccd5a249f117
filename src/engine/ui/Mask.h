#pragma once

#include "engine/scene/Component.h"

namespace brimvale {

/// Its object's children are neither seen nor touched outside its rectangle.
class Mask : public Copyable<Mask> {};

} // namespace brimvale
