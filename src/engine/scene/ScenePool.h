#pragma once

#include <cstddef>
#include <cstdint>

namespace brimvale {

/// Memory for the scene's objects, components and patterns, kept apart from everything else and grouped by
/// kind and size. A crowd then lies close together and in the order it came, which is what lets a frame walk
/// it without waiting on memory at every step. The scene is made and unmade on the main thread only.
class ScenePool {
public:
    /// Which kind of thing a slot is for: each kind has shelves of its own.
    enum class Kind { Object, Component, Pattern };

    static void* Allocate(std::size_t size, Kind kind);
    static void Release(void* memory, std::size_t size, Kind kind) noexcept;

    /// How many slots it has handed out; what it takes from the heap is not among them.
    static std::uint64_t Allocations();
};

/// Base of a class whose objects come from the scene's pool.
template <ScenePool::Kind kind>
class Pooled {
public:
    static void* operator new(std::size_t size) { return ScenePool::Allocate(size, kind); }
    static void operator delete(void* memory, std::size_t size) noexcept {
        ScenePool::Release(memory, size, kind);
    }
};

} // namespace brimvale
