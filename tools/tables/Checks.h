#pragma once

#include "RowCheck.h"

namespace brimvale::packer {

/// Checks what the loaded tables mean: their references, keywords and lists, and the rows the game relies on.
void CheckTables(const SpriteNames& sprites, Problems& problems);

} // namespace brimvale::packer
