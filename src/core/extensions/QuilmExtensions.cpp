/*
 * Sets layers through a whole subtree, and builds waits on an object's own active flag.
 */
#include "core/extensions/QuilmExtensions.h"

namespace brimvale::QuilmExtensions {

void ChangeLayerHierarchy(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.Children()) ChangeLayerHierarchy(*child, layer);
}

Wait WaitWhileActive(SceneObject& object) {
    // The lambda outlives this call, so it holds a Ref, which tests false once the object is gone.
    return Until([watched = Ref<SceneObject>(object)] { return !watched || !watched->IsActiveSelf(); });
}

Wait WaitForGameObjectDisable(const Component& component) {
    return WaitWhileActive(component.Object());
}

} // namespace brimvale::QuilmExtensions
