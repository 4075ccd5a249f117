#pragma once

namespace brimvale {

/// Registers the scene "Main" and every template that a run creates.
void RegisterArena();

} // namespace brimvale
