#pragma once

namespace brimvale {

/// Registers every scene and template with the resource store.
void RegisterContent();

} // namespace brimvale
