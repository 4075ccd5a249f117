// Counts every allocation made through operator new, so that a benchmark can tell how many its work makes.
// The array and nothrow forms reach these through the standard library.

#include "Allocations.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "engine/scene/ScenePool.h"

namespace brimvale::bench {
namespace {

std::atomic<std::uint64_t> allocations{0};

void* Allocate(std::size_t size, std::size_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // Neither may return null for a request of nothing.
    size = size ? size : 1;
    void* memory = alignment <= alignof(std::max_align_t)
                       ? std::malloc(size)
                       : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (!memory) throw std::bad_alloc();
    return memory;
}

} // namespace

std::uint64_t Allocations() {
    return allocations.load(std::memory_order_relaxed) + ScenePool::Allocations();
}

} // namespace brimvale::bench

void* operator new(std::size_t size) {
    return brimvale::bench::Allocate(size, alignof(std::max_align_t));
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return brimvale::bench::Allocate(size, static_cast<std::size_t>(alignment));
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
