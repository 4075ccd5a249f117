#pragma once

#include <map>
#include <vector>

namespace brimvale {

class Component;

/// The components that run every frame, by execution order and then by age. Nothing is added or removed while
/// it runs.
class TickList {
public:
    void Add(Component& component);
    void Remove(Component& component);
    void Run();

private:
    // A removed component leaves a null slot, which the next run closes.
    std::map<int, std::vector<Component*>> _byOrder;
};

} // namespace brimvale
