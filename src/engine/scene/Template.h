#pragma once

#include <functional>
#include <string>

#include "engine/base/Resource.h"

namespace brimvale {

class SceneObject;

/// A recipe for an object with its children and components. A scene is a template too.
class Template : public Resource {
public:
    using Builder = std::function<void(SceneObject& root)>;

    /// Its instances carry this name.
    Template(std::string name, Builder builder) : Resource(std::move(name)), _builder(std::move(builder)) {}

    void Build(SceneObject& root) const { _builder(root); }

private:
    Builder _builder;
};

/// Builds the template whole, as the parent's last child or at the top of the world, then runs its callbacks.
/// From inside another builder, the callbacks wait for that one to finish.
SceneObject& Instantiate(const Template& recipe, SceneObject* parent = nullptr);

/// The same for the template registered under a resource path; a missing one is a failure.
SceneObject& Instantiate(std::string_view path, SceneObject* parent = nullptr);

/// An empty object at the top of the world, which goes with the current scene.
SceneObject& CreateObject(std::string name);

/// Copies a live subtree with the components that can be copied: its looks, not its behaviours or listeners.
SceneObject& CopyObject(const SceneObject& source, SceneObject* parent);

/// At the end of the frame, replaces the current scene by the template "Scene/" + name.
void LoadScene(std::string_view name);

} // namespace brimvale
