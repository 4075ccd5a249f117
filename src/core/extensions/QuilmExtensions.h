#pragma once

#include "engine/scene/SceneObject.h"

/// Conveniences for scene objects.
namespace brimvale::QuilmExtensions {

template <class T>
T& GetOrAddComponent(SceneObject& object) {
    T* existing = object.Get<T>();
    return existing ? *existing : object.Add<T>();
}

template <class T>
T& GetOrAddComponent(const Component& sibling) {
    return GetOrAddComponent<T>(sibling.Object());
}

/// Sets the layer of the object and of everything below it.
void ChangeLayerHierarchy(SceneObject& object, int layer);

/// Holds until the object itself is hidden or destroyed; its parents do not count.
Wait WaitWhileActive(SceneObject& object);
Wait WaitForGameObjectDisable(const Component& component);

} // namespace brimvale::QuilmExtensions
