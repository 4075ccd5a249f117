#pragma once

#include <unordered_map>

#include "engine/base/Ref.h"

namespace brimvale {

/// Pairs the objects and components of a copied subtree with their copies.
class CopyMap {
public:
    void Add(const Tracked& source, Tracked& copy) { _copies[&source] = &copy; }

    /// A handle into the subtree moves to the copy; one that points outside stays.
    template <class T>
    void Relink(Ref<T>& handle) const {
        if (const auto found = _copies.find(handle.Get()); found != _copies.end()) {
            handle = static_cast<T*>(found->second);
        }
    }

private:
    std::unordered_map<const Tracked*, Tracked*> _copies;
};

} // namespace brimvale
