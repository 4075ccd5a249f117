#pragma once

namespace brimvale {

/// The tutorial's canvas, and the overlays that its steps put on it.
void RegisterTutorial();

} // namespace brimvale
