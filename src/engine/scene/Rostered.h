#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brimvale {

/// Base of a component kind whose enabled members the engine must find without walking the scene.
template <class Derived>
class Rostered : public Component {
public:
    /// In the order in which they were enabled.
    static const std::vector<Derived*>& AllEnabled() { return _enabledMembers; }

protected:
    void Enabled() override { _enabledMembers.push_back(static_cast<Derived*>(this)); }
    void Disabled() override { std::erase(_enabledMembers, static_cast<Derived*>(this)); }

private:
    inline static std::vector<Derived*> _enabledMembers;
};

} // namespace brimvale
