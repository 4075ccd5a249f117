#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace brimvale::test {

/// Every registered template and scene, built under an inactive holder so that none of their callbacks run:
/// what a builder names is wired in, and a builder that names a missing sprite fails.
class BuiltTemplates {
public:
    BuiltTemplates();

    /// Template path to the failure that stopped it.
    const std::map<std::string, std::string>& Failures() const { return _failures; }

    /// Visits every object of every template that built, with the template's path.
    void ForEachObject(const std::function<void(const std::string& path, const SceneObject&)>& visit) const;

private:
    std::vector<std::pair<std::string, Ref<SceneObject>>> _built;
    std::map<std::string, std::string> _failures;
};

} // namespace brimvale::test
