#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/system/Resources.h"

namespace brimvale {

/// Asks the resource store once for each path and kind, and remembers a miss as well as a hit.
class ResourcesCache {
public:
    /// Null when there is no such resource: `ResourcesCache::Load<Template>("Prefab/Ui/TutorialCanvas")`.
    template <class T = Resource>
    static const T* Load(std::string_view path) {
        auto found = _cache<T>.find(path);
        if (found == _cache<T>.end()) found = _cache<T>.emplace(path, Resources::Load<T>(path)).first;
        return found->second;
    }

private:
    template <class T>
    inline static std::map<std::string, const T*, std::less<>> _cache;
};

} // namespace brimvale
