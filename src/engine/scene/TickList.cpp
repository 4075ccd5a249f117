#include "engine/scene/TickList.h"

#include <cstddef>

#include "engine/base/Failure.h"
#include "engine/scene/Component.h"

namespace brimvale {

namespace {

// Each component of a crowd waits on memory before it can run. Asking for the first lines of the one a few
// places ahead lets those waits overlap.
constexpr std::size_t kAhead = 8;
constexpr std::ptrdiff_t kLinesAhead = 4;
constexpr std::ptrdiff_t kLine = 64;

void AskFor(const Component* component) {
    if (!component) return;
    const char* start = reinterpret_cast<const char*>(component);
    for (std::ptrdiff_t line = 0; line < kLinesAhead; ++line) __builtin_prefetch(start + kLine * line);
}

} // namespace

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
        const std::size_t count = slots.size();
        int kept = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (i + kAhead < count) AskFor(slots[i + kAhead]);
            Component* component = slots[i];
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
