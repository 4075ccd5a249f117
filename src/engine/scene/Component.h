#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/scene/ScenePool.h"
#include "engine/scene/Scheduler.h"

namespace brimvale {

class Collider;
class CopyMap;
class SceneObject;

/// One behaviour or look of a scene object. A failure that escapes a callback is logged and the frame goes
/// on. Its routines, and the handlers bound to it, end right after Destroyed.
class Component : public Tracked, public Pooled<ScenePool::Kind::Component> {
public:
    ~Component() override = default;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *_object; }

    /// Between Enabled and Disabled.
    bool IsEnabled() const { return _enabled; }
    /// From just before Started on.
    bool HasStarted() const { return _started; }

    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Lower goes first, for creation and in every frame.
    virtual int ExecutionOrder() const { return 0; }

    /// What stands for this component in a copy of its object. Behaviours are left out of copies by default.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    /// Lets a clone point its handles at the copies of their targets.
    virtual void Relink(const CopyMap&) {}

protected:
    Component() = default;
    Component(const Component& other) : Tracked(other) {}

    /// Once, when the object is first active; all of its template is built and wired by then.
    virtual void Created() {}
    /// Whenever the object becomes active.
    virtual void Enabled() {}
    /// Once, before its first frame.
    virtual void Started() {}
    /// Every frame while active. The default takes the component off the frame's list; do not call it.
    virtual void Tick() { _ticks = false; }
    /// Whenever the object stops being active, destruction included.
    virtual void Disabled() {}
    /// Once, if it was created. Whatever goes in the same frame can still be reached.
    virtual void Destroyed() {}
    /// The object's collider has begun to touch another.
    virtual void ContactEntered(Collider&) {}

private:
    friend class Contacts;
    friend class SceneObject;
    friend class TickList;
    friend class World;

    SceneObject* _object = nullptr;
    int _tickSlot = -1;
    bool _created = false;
    bool _enabled = false;
    bool _started = false;
    bool _ticks = true;
    bool _retired = false;
};

/// Base of a component that comes along, with its values, in a copy of its object.
template <class Derived, class Base = Component>
class Copyable : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace brimvale
