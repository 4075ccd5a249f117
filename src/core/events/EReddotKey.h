#pragma once

#include "engine/base/Enum.h"

namespace brimvale {

/// The lobby's red dots, each of which says that there is something to claim.
BRIMVALE_ENUM(EReddotKey, None, Pass, Mission, DailyLoginBonus)

} // namespace brimvale
