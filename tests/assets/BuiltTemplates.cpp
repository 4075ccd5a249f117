/*
 * Builds each registered template once, in the constructor, and keeps either its root object or
 * the message of the failure for later checks.
 */
#include "BuiltTemplates.h"

#include <exception>

#include "engine/scene/Template.h"
#include "engine/system/Resources.h"

namespace brimvale::test {
namespace {

// Visits the parent before its children, at any depth, passing on the template's path unchanged.
void Visit(const std::string& path, const SceneObject& object,
           const std::function<void(const std::string&, const SceneObject&)>& visit) {
    visit(path, object);
    for (const auto& child : object.Children()) Visit(path, *child, visit);
}

} // namespace

BuiltTemplates::BuiltTemplates() {
    SceneObject& holder = CreateObject("built templates");
    // Must come before the first `Instantiate`, because objects are created under this holder.
    holder.SetActive(false);
    for (const std::string& path : Resources::TemplatePaths()) {
        // Caught for each template, so one failure does not hide the others.
        try {
            _built.emplace_back(path, Instantiate(path, &holder));
        } catch (const std::exception& failure) {
            _failures.emplace(path, failure.what());
        }
    }
}

void BuiltTemplates::ForEachObject(
    const std::function<void(const std::string& path, const SceneObject&)>& visit) const {
    for (const auto& [path, root] : _built) Visit(path, *root, visit);
}

} // namespace brimvale::test
