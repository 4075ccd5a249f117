#pragma once

namespace brimvale {

class SceneObject;

/// Places what every scene needs: the game manager and the fonts. Since the game manager saves whenever a
/// scene brings another, entering and leaving a run both save.
void PlaceGameSystems(SceneObject& scene);

void RegisterCommon();

} // namespace brimvale
