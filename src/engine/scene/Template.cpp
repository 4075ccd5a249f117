/*
 * Finds templates by path and hands building, copying and scene requests to the current world,
 * keeping no state of its own.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

#include "engine/scene/World.h"
#include "engine/system/Resources.h"

namespace brimvale {
namespace {

const Template& TemplateAt(std::string_view path) {
    if (const Template* found = Resources::Load<Template>(path)) return *found;
    throw std::runtime_error("there is no template " + std::string(path));
}

} // namespace

SceneObject& Instantiate(const Template& recipe, SceneObject* parent) {
    return World::Current().Build(recipe, parent);
}

SceneObject& Instantiate(std::string_view path, SceneObject* parent) {
    return Instantiate(TemplateAt(path), parent);
}

SceneObject& CreateObject(std::string name) {
    // The empty builder adds nothing, so the object has just its name.
    return Instantiate(Template(std::move(name), [](SceneObject&) {}));
}

SceneObject& CopyObject(const SceneObject& source, SceneObject* parent) {
    return World::Current().Copy(source, parent);
}

void LoadScene(std::string_view name) {
    // The lookup happens now, so a missing scene throws to the caller, before any request is made.
    World::Current().RequestScene(TemplateAt("Scene/" + std::string(name)));
}

} // namespace brimvale
