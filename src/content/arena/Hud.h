#pragma once

namespace brimvale {
class SceneObject;
class UiMainCanvas;
class UiResult;
} // namespace brimvale

namespace brimvale::arena {

UiMainCanvas& BuildHud(SceneObject& scene);

/// Hidden until the player dies.
UiResult& BuildResult(SceneObject& canvas);

} // namespace brimvale::arena
