#pragma once

#include "engine/base/Enum.h"

namespace brimvale {

/// The game's languages. A member's name is what the preferences store, and the key of the language's name.
BRIMVALE_ENUM(Country, Korean, En, Zh, Jp)

} // namespace brimvale
