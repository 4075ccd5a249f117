#include "engine/scene/TickList.h"

#include "engine/base/Failure.h"
#include "engine/scene/Component.h"

namespace brimvale {

void TickList::Add(Component& component) {
    auto& slots = _byOrder[component.ExecutionOrder()];
    component._tickSlot = static_cast<int>(slots.size());
    slots.push_back(&component);
}

void TickList::Remove(Component& component) {
    if (component._tickSlot < 0) return;
    _byOrder[component.ExecutionOrder()][std::exchange(component._tickSlot, -1)] = nullptr;
}

void TickList::Run() {
    for (auto& [order, slots] : _byOrder) {
        int kept = 0;
        for (Component* component : slots) {
            if (!component) continue;
            if (component->_enabled) Guarded([component] { component->Tick(); });
            if (!component->_ticks) {
                component->_tickSlot = -1;
            } else if (component->_tickSlot == kept++) {
                // Unmoved, as most are: nothing to write.
            } else {
                component->_tickSlot = kept - 1;
                slots[kept - 1] = component;
            }
        }
        slots.resize(kept);
    }
}

} // namespace brimvale
