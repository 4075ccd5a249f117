#include "engine/scene/Contacts.h"

#include <algorithm>

#include "engine/base/Failure.h"
#include "engine/scene/Collider.h"
#include "engine/scene/SceneObject.h"

namespace brimvale {

void Contacts::LetLayersMeet(int few, int many) {
    const std::pair meeting(few, many);
    if (std::ranges::find(_meetings, meeting) == _meetings.end()) _meetings.push_back(meeting);
}

void Contacts::Add(Collider& collider) {
    collider._layer = collider.Object().Layer();
    auto& spheres = _layers[collider._layer];
    collider._slot = spheres.size();
    spheres.push_back({&collider.Object(), &collider, collider._radius});
}

void Contacts::Remove(Collider& collider) {
    auto& spheres = _layers[collider._layer];
    spheres.back().collider->_slot = collider._slot;
    spheres[collider._slot] = spheres.back();
    spheres.pop_back();
}

namespace {

// The spheres are not in the order of their objects' memory. Asking for the objects this many spheres ahead
// lets the waits for them overlap.
constexpr std::size_t kAhead = 24;

} // namespace

void Contacts::Detect() {
    std::swap(_touching, _touchedBefore);
    _touching.clear();
    for (const auto& [few, many] : _meetings) {
        const auto& crowd = _layers[many];
        for (const Sphere& a : _layers[few]) {
            const Vec3 center = a.object->Position();
            for (std::size_t i = 0, count = crowd.size(); i < count; ++i) {
                if (i + kAhead < count) __builtin_prefetch(crowd[i + kAhead].object);
                const Sphere& b = crowd[i];
                const Vec3 gap = b.object->Position() - center;
                const float reach = a.radius + b.radius;
                // Within one layer, each pair comes up twice and each sphere meets itself.
                if (glm::dot(gap, gap) < reach * reach && (few != many || &a < &b)) {
                    _touching.emplace_back(a.collider, b.collider);
                }
            }
        }
    }

    // Sorted, so that a crowd pressing on one collider costs its size and not its square. A collider that has
    // gone reads as null, and so matches none of today's.
    const auto key = [](const Pair& pair) { return std::pair(pair.first.Get(), pair.second.Get()); };
    std::ranges::sort(_touchedBefore, {}, key);
    const auto touchedBefore = [&](Collider* a, Collider* b) {
        return std::ranges::binary_search(_touchedBefore, std::pair(a, b), {}, key);
    };
    for (const auto& [a, b] : _touching) {
        if (touchedBefore(a.Get(), b.Get()) || touchedBefore(b.Get(), a.Get())) continue;
        Notify(*a, *b);
        Notify(*b, *a);
    }
}

void Contacts::Notify(Collider& collider, Collider& other) {
    // What has been asked to go meets nothing more, though it was asked by an earlier contact of this step.
    const auto going = [&] {
        return collider.Object().IsBeingDestroyed() || other.Object().IsBeingDestroyed();
    };
    const auto& components = collider.Object().Components();
    // By index: a callback may add components.
    for (std::size_t i = 0; i < components.size() && !going(); ++i) {
        Component& component = *components[i];
        // One added since the object's first frame waits for its own.
        if (component.IsEnabled() && component.HasStarted())
            Guarded([&] { component.ContactEntered(other); });
    }
}

} // namespace brimvale
