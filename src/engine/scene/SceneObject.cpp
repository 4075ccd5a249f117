/*
 * Keeps a tree of scene nodes in which a parent owns its children and the current world owns the
 * top ones. Siblings() picks the owning list from _parent, and reordering and reparenting work on
 * that list. Placement is stored relative to the parent, so world values come from walking up the
 * tree.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "engine/scene/CopyMap.h"
#include "engine/scene/World.h"

namespace brimvale {
namespace {

auto SlotOf(std::vector<std::unique_ptr<SceneObject>>& siblings, const SceneObject* object) {
    return std::ranges::find(siblings, object, &std::unique_ptr<SceneObject>::get);
}

} // namespace

SceneObject& SceneObject::AddChild(std::string name) {
    SceneObject& child = *_children.emplace_back(std::make_unique<SceneObject>(std::move(name)));
    child._parent = this;
    child._layer = _layer;
    return child;
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent && parent->IsWithin(*this)) throw std::logic_error(_name + " cannot be its own ancestor");
    const bool wasActive = IsActive();

    // The old list must be searched and emptied while _parent still names the old parent, since
    // Siblings() depends on it. Meanwhile self owns the object between the two lists.
    const auto slot = SlotOf(Siblings(), this);
    std::unique_ptr<SceneObject> self = std::move(*slot);
    Siblings().erase(slot);
    _parent = parent;
    Siblings().push_back(std::move(self));

    // A new parent can change whether the object is active though _activeSelf stays the same.
    if (IsActive() != wasActive && IsLive()) World::Current().Refresh(*this);
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = Siblings();
    const auto from = SlotOf(siblings, this);
    const auto to = siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size() - 1));
    // With A B C D, moving B to 2 rotates B C into C B and gives A C B D; moving D to 1 takes the
    // other branch and gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

bool SceneObject::IsWithin(const SceneObject& ancestorOrSelf) const {
    return this == &ancestorOrSelf || (_parent && _parent->IsWithin(ancestorOrSelf));
}

SceneObject* SceneObject::Find(std::string_view name) {
    if (_name == name) return this;
    for (const auto& child : _children) {
        if (SceneObject* found = child->Find(name)) return found;
    }
    return nullptr;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active && IsLive()) World::Current().Refresh(*this);
}

void SceneObject::Destroy() {
    // A second call finds the flag set and queues nothing.
    if (!std::exchange(_doomed, true)) World::Current()._doomed.push_back(this);
}

void SceneObject::KeepAcrossScenes() {
    if (_parent) SetParent(nullptr);
    _kept = true;
}

void SceneObject::SetRotation(Quat rotation) {
    // Solves parent * local = rotation for local, so that Rotation() gives back the requested
    // value.
    _localRotation = _parent ? glm::inverse(_parent->Rotation()) * rotation : rotation;
}

void SceneObject::MoveLocally(Vec3 step) {
    _localPosition += _localRotation * step;
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const {
    const Vec3 inParent = _localPosition + _localRotation * (localPoint * _localScale);
    return _parent ? _parent->ToWorld(inParent) : inParent;
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    // Undoes ToWorld from the outermost ancestor inward, at each level taking off position, then
    // rotation, then scale.
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    return glm::inverse(_localRotation) * (inParent - _localPosition) / _localScale;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    if (IsLive()) World::Current().Wake({added});
    return added;
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : World::Current()._objects;
}

// The returned root has no parent yet, and _doomed, _kept and _building start at their defaults
// whatever the source holds.
std::unique_ptr<SceneObject> SceneObject::CloneTree(CopyMap& copies) const {
    auto copy = std::make_unique<SceneObject>(_name);
    copies.Add(*this, *copy);
    copy->_activeSelf = _activeSelf;
    copy->_localPosition = _localPosition;
    copy->_localRotation = _localRotation;
    copy->_localScale = _localScale;
    copy->_opacity = _opacity;
    copy->_layer = _layer;
    for (const auto& component : _components) {
        // A component whose Clone gives null is left out of both copy and map.
        if (auto clone = component->Clone()) {
            copies.Add(*component, *clone);
            clone->_object = copy.get();
            copy->_components.push_back(std::move(clone));
        }
    }
    for (const auto& child : _children)
        copy->_children.emplace_back(child->CloneTree(copies))->_parent = copy.get();
    return copy;
}

void SceneObject::ThrowMissingComponent() const {
    throw std::logic_error(_name + " lacks a component that it needs");
}

} // namespace brimvale
