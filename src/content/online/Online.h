#pragma once

namespace brimvale {

class SceneObject;

/// The screens of the local services.
void RegisterOnline();

/// Adds the sign-in and the advertisement manager to a scene, after its GameManager.
void PlaceOnlineManagers(SceneObject& scene);

} // namespace brimvale
