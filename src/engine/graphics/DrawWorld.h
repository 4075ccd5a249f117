#pragma once

namespace brimvale {

class DrawList;

/// Adds what the main camera sees and sets the list's background. Does nothing without a camera.
void DrawWorld(DrawList& list);

} // namespace brimvale
