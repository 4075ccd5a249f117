#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Contacts.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TickList.h"

namespace brimvale {

class Template;

/// Owns every scene object and runs their callbacks. There is one at a time.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Destroys the scene, then the objects kept across scenes.
    ~World();

    static World& Current();

    /// The objects at the top of the world.
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return _objects; }
    const std::string& SceneName() const { return _sceneName; }
    Scheduler& Routines() { return _routines; }
    Contacts& Triggers() { return _contacts; }

    /// Searches all of the world, inactive objects included; not for every frame.
    template <class T>
    T* FindFirst() const {
        for (const auto& object : _objects) {
            if (T* found = object->GetInChildren<T>()) return found;
        }
        return nullptr;
    }

    SceneObject& Build(const Template& recipe, SceneObject* parent);
    SceneObject& Copy(const SceneObject& source, SceneObject* parent);
    void RequestScene(const Template& scene) { _nextScene = &scene; }

    /// One frame: first-frame callbacks, per-frame callbacks, routines, contacts, destruction, scene change.
    void Step();

private:
    friend class SceneObject;

    SceneObject& Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent);

    /// Tells the subtree's components of a change in whether they are active.
    void Refresh(SceneObject& object);
    void Wake(std::vector<Ref<Component>> components);
    static void Disable(Component& component);
    void StartWaiting();

    /// Runs the subtree's destruction callbacks; false if none was left to run.
    bool Retire(SceneObject& object);
    void DestroyDoomed();
    void DestroyAll(bool keptToo);

    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<Ref<Component>> _waitingToStart;
    std::vector<SceneObject*> _doomed;
    TickList _ticking;
    Scheduler _routines;
    Contacts _contacts;
    const Template* _nextScene = nullptr;
    std::string _sceneName;
};

} // namespace brimvale
