#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/ScenePool.h"

namespace brimvale {

/// A node of the scene: a name, a placement, and the children and components that it owns.
class SceneObject final : public Tracked, public Pooled<ScenePool::Kind::Object> {
public:
    explicit SceneObject(std::string name) : _name(std::move(name)) {}
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override = default;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Decides what its collider can touch; read when the collider is enabled.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    // Hierarchy

    /// Null for an object at the top of the world.
    SceneObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    SceneObject& AddChild(std::string name);

    /// Becomes the parent's last child, keeping its local placement.
    void SetParent(SceneObject* parent);
    void SetSiblingIndex(std::size_t index);
    bool IsWithin(const SceneObject& ancestorOrSelf) const;

    /// The first object of that name, depth first, beginning with this one.
    SceneObject* Find(std::string_view name);

    // Components

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// While a template is being built the callbacks wait; on a live object they run at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Like Get, but a missing component is a failure.
    template <class T>
    T& Require() const {
        if (T* found = Get<T>()) return *found;
        ThrowMissingComponent();
    }

    /// Depth first, beginning with this object.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetInChildren<T>();
        return found;
    }

    /// Upward, beginning with this object.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    // Life

    bool IsActiveSelf() const { return _activeSelf; }
    /// It and all its parents are active.
    bool IsActive() const { return _activeSelf && (!_parent || _parent->IsActive()); }
    void SetActive(bool active);

    /// It goes, with its children, at the end of the frame.
    void Destroy();
    bool IsBeingDestroyed() const { return _doomed || (_parent && _parent->IsBeingDestroyed()); }

    /// Moves it to the top of the world, where scene loads leave it alone.
    void KeepAcrossScenes();

    // Placement. In the interface these add to the rectangle's own place, which is what animations move.

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position) { _localPosition = position; }
    void SetLocalRotation(Quat rotation) { _localRotation = rotation; }
    void SetLocalScale(Vec3 scale) { _localScale = scale; }

    Vec3 Position() const { return _parent ? _parent->ToWorld(_localPosition) : _localPosition; }
    Quat Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }
    void SetPosition(Vec3 position) { _localPosition = _parent ? _parent->ToLocal(position) : position; }
    void SetRotation(Quat rotation);

    /// Moves along the world's axes.
    void Move(Vec3 step) { SetPosition(Position() + step); }
    /// Moves along its own axes.
    void MoveLocally(Vec3 step);

    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Multiplies the opacity of whatever it and its children draw.
    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = opacity; }

private:
    friend class World;

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> CloneTree(CopyMap& copies) const;
    bool IsLive() const { return _parent ? !_building && _parent->IsLive() : !_building; }
    [[noreturn]] void ThrowMissingComponent() const;

    // What a moving crowd reads every frame comes first, to share a cache line.
    SceneObject* _parent = nullptr;
    Vec3 _localPosition{0};
    bool _activeSelf = true;
    bool _building = false;
    bool _doomed = false;
    bool _kept = false;
    Quat _localRotation = kNoRotation;
    Vec3 _localScale{1};
    float _opacity = 1;
    int _layer = 0;
    std::string _name;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
};

} // namespace brimvale
