/*
 * Keeps the tree of scene objects and leads their components through life: created, enabled,
 * started, disabled, destroyed. Build and Copy put a subtree into the tree and then refresh it,
 * which wakes its components; those not yet started queue in _waitingToStart until Step gets to
 * them. Destruction has two stages: objects gather in _doomed, and DestroyDoomed runs their
 * callbacks before it frees them. Callbacks can change the tree at nearly any point, so the loops
 * work on lists taken beforehand and look at the flags again before each call.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Failure.h"
#include "engine/scene/CopyMap.h"
#include "engine/scene/Template.h"

namespace brimvale {
namespace {

World* currentWorld = nullptr;

// A parent's components come before its children's, and the stable sorts below keep that order
// among equal execution orders.
void CollectComponents(const SceneObject& object, std::vector<Ref<Component>>& into) {
    for (const auto& component : object.Components()) into.emplace_back(*component);
    for (const auto& child : object.Children()) CollectComponents(*child, into);
}

std::vector<Ref<Component>> ComponentsWithin(const SceneObject& object) {
    std::vector<Ref<Component>> components;
    CollectComponents(object, components);
    return components;
}

} // namespace

World::World() {
    if (currentWorld) throw std::logic_error("there is a world already");
    currentWorld = this;
}

World::~World() {
    DestroyAll(false);
    DestroyAll(true);
    // Cleared last, so that destruction callbacks can still reach the world through Current.
    currentWorld = nullptr;
}

World& World::Current() {
    if (!currentWorld) throw std::logic_error("there is no world");
    return *currentWorld;
}

SceneObject& World::Build(const Template& recipe, SceneObject* parent) {
    SceneObject& root = Adopt(std::make_unique<SceneObject>(recipe.Name()), parent);
    root._building = true;
    try {
        recipe.Build(root);
    } catch (...) {
        // The root is in the tree already, so a recipe that fails has it destroyed before the
        // failure goes on to the caller.
        root.Destroy();
        throw;
    }
    root._building = false;
    if (root.IsLive()) Refresh(root);
    return root;
}

SceneObject& World::Copy(const SceneObject& source, SceneObject* parent) {
    CopyMap copies;
    SceneObject& copy = Adopt(source.CloneTree(copies), parent);
    // Has to follow the cloning, which fills the map, and to precede the Refresh, whose callbacks
    // may use the relinked references.
    for (const auto& component : ComponentsWithin(copy)) component->Relink(copies);
    if (copy.IsLive()) Refresh(copy);
    return copy;
}

SceneObject& World::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    object->_parent = parent;
    // The list holds pointers, so the returned reference stays good when more siblings are added.
    return *(parent ? parent->_children : _objects).emplace_back(std::move(object));
}

void World::Step() {
    StartWaiting();
    _ticking.Run();
    _routines.ResumeDue();
    _contacts.Detect();
    DestroyDoomed();

    if (_nextScene) {
        DestroyAll(false);
        // Taken only after the old scene is gone, so a request from a destruction callback
        // replaces this one; a request made during Build waits for the next Step.
        const Template& scene = *std::exchange(_nextScene, nullptr);
        _sceneName = scene.Name();
        Build(scene, nullptr);
    }

    // So that nothing is drawn before its first-frame callback has set it up, or after it has asked to go.
    StartWaiting();
    DestroyDoomed();
}

void World::Refresh(SceneObject& object) {
    std::vector<Ref<Component>> components = ComponentsWithin(object);
    for (const auto& component : components) {
        if (!component->Object().IsActive()) Disable(*component);
    }
    Wake(std::move(components));
}

// Every Created in the list is run before the first Enabled, so that Enabled can count on its
// neighbours. Components A, B and C with the execution orders 5, -1 and 5 go B, A, C in both
// passes.
void World::Wake(std::vector<Ref<Component>> components) {
    std::ranges::stable_sort(components, {},
                             [](const auto& component) { return component->ExecutionOrder(); });

    // Asked anew for each one, since any callback may hide or destroy the others.
    const auto mayWake = [](const Component& component) {
        const SceneObject& object = component.Object();
        return object.IsActive() && object.IsLive() && !object.IsBeingDestroyed();
    };
    for (const auto& component : components) {
        // The flag is set only if the component may wake: one that is inactive now gets its
        // Created when a later Refresh finds it active.
        if (mayWake(*component) && !std::exchange(component->_created, true)) {
            Guarded([&] { component->Created(); });
        }
    }
    for (const auto& component : components) {
        if (!mayWake(*component) || !component->_created || std::exchange(component->_enabled, true))
            continue;
        // A component enabled, disabled and enabled again before its start stands in the queue
        // twice; StartWaiting starts it once, thanks to _started.
        if (!component->_started) _waitingToStart.push_back(component);
        Guarded([&] { component->Enabled(); });
    }
}

void World::Disable(Component& component) {
    if (std::exchange(component._enabled, false)) Guarded([&] { component.Disabled(); });
}

void World::StartWaiting() {
    // Started callbacks may wake further components, which start in this same call. Each round
    // takes the whole queue away first, so that additions do not disturb the loop.
    while (!_waitingToStart.empty()) {
        auto waiting = std::exchange(_waitingToStart, {});
        std::erase_if(waiting, [](const auto& component) { return !component; });
        std::ranges::stable_sort(waiting, {},
                                 [](const auto& component) { return component->ExecutionOrder(); });
        for (const auto& component : waiting) {
            // A component disabled while it waited is dropped with _started still false, so Wake
            // queues it again when it is next enabled.
            if (!component->_enabled || std::exchange(component->_started, true)) continue;
            _ticking.Add(*component);
            Guarded([&] { component->Started(); });
        }
    }
}

bool World::Retire(SceneObject& object) {
    bool retiredAny = false;
    for (const auto& component : ComponentsWithin(object)) {
        // Marked before its callbacks run, so a component is retired once even if both its object
        // and a parent are doomed.
        if (std::exchange(component->_retired, true)) continue;
        retiredAny = true;
        Disable(*component);
        if (component->_created) Guarded([&] { component->Destroyed(); });
        component->StopListening();
        _ticking.Remove(*component);
    }
    return retiredAny;
}

void World::DestroyDoomed() {
    // Callbacks and unwinding routines may doom more objects, or add to the doomed ones.
    for (bool retiredAny = true; retiredAny;) {
        // A pass that retired something is followed by another, so routines are swept once more
        // after the last destruction callback.
        _routines.Sweep();
        retiredAny = false;
        for (std::size_t i = 0; i < _doomed.size(); ++i) retiredAny |= Retire(*_doomed[i]);
    }

    // One pass over each list of siblings, however many of them go.
    std::vector<std::vector<std::unique_ptr<SceneObject>>*> lists;
    for (const SceneObject* object : std::exchange(_doomed, {})) {
        const bool goesWithParent = object->_parent && object->_parent->IsBeingDestroyed();
        // A list whose owner goes too is left out: freeing the owner would free the list and leave
        // a dangling pointer here. For the same reason nothing is erased until all lists are
        // gathered.
        if (!goesWithParent && !std::ranges::count(lists, &object->Siblings()))
            lists.push_back(&object->Siblings());
    }
    for (auto* siblings : lists) std::erase_if(*siblings, [](const auto& object) { return object->_doomed; });
}

void World::DestroyAll(bool keptToo) {
    // Again and again, for what the objects create as they go.
    for (;;) {
        // Newest first: an object may rely on the ones that were there before it.
        for (auto object = _objects.rbegin(); object != _objects.rend(); ++object) {
            if (keptToo || !(*object)->_kept) (*object)->Destroy();
        }
        if (_doomed.empty()) return;
        DestroyDoomed();
    }
}

} // namespace brimvale
