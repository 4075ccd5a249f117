#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace brimvale {

class Collider;
class SceneObject;

/// Finds the colliders that have begun to touch. Only layers that can meet are tested against each other, so
/// a crowd on one layer costs in proportion to its size. A collider takes part from its first frame on, and
/// an object that has been asked to go meets nothing more.
class Contacts {
public:
    /// Name the layer with fewer members first.
    void LetLayersMeet(int few, int many);

    void Add(Collider& collider);
    void Remove(Collider& collider);

    void Detect();

private:
    /// Holds what the test reads, so that it need not visit the collider itself.
    struct Sphere {
        const SceneObject* object;
        Collider* collider;
        float radius;
    };
    using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

    static void Notify(Collider& collider, Collider& other);

    std::map<int, std::vector<Sphere>> _layers;
    std::vector<std::pair<int, int>> _meetings;
    std::vector<Pair> _touching;
    std::vector<Pair> _touchedBefore;
};

} // namespace brimvale
