#pragma once

#include "tables/rows/RunRows.h"

namespace brimvale {

/// The row of the difficulty and level that the player has chosen. No run starts without one, so here a
/// missing row is a failure.
const RowMode& CurrentMode();

} // namespace brimvale
