#include "engine/scene/ScenePool.h"

#include <array>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace brimvale {

namespace {

// Under the address sanitizer every object gets memory of its own, so that a use after release is still
// caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooling = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif
#else
constexpr bool kPooling = true;
#endif

constexpr std::size_t kLine = 64;
constexpr std::size_t kLargest = 2048; // anything bigger is rare, and comes from the heap
constexpr std::size_t kKinds = 3;
constexpr std::size_t kBlockBytes = std::size_t{64} * 1024;

/// Slots of one size: released ones are taken first, then fresh ones from the newest block.
struct SizeClass {
    struct Free {
        Free* next;
    };
    Free* free = nullptr;
    std::byte* fresh = nullptr;
    std::byte* freshEnd = nullptr;
};

struct Block {
    void operator()(std::byte* memory) const noexcept { ::operator delete (memory, std::align_val_t{kLine}); }
};

struct Pools {
    std::array<std::array<SizeClass, kLargest / kLine>, kKinds> classes;
    std::vector<std::unique_ptr<std::byte, Block>> blocks;
    std::uint64_t allocations = 0;
};

Pools& State() {
    // Never destroyed: objects kept across scenes may still go back to it while the program ends.
    static Pools* const pools = new Pools;
    return *pools;
}

std::size_t Rounded(std::size_t size) {
    return (size + kLine - 1) / kLine * kLine;
}

} // namespace

void* ScenePool::Allocate(std::size_t size, Kind kind) {
    size = Rounded(size ? size : 1);
    if (!kPooling || size > kLargest) return ::operator new (size, std::align_val_t{kLine});

    Pools& pools = State();
    ++pools.allocations;
    SizeClass& slots = pools.classes[static_cast<std::size_t>(kind)][size / kLine - 1];
    if (SizeClass::Free* slot = slots.free) {
        slots.free = slot->next;
        return slot;
    }
    if (slots.fresh == slots.freshEnd) {
        const std::size_t bytes = kBlockBytes / size * size;
        auto* block = static_cast<std::byte*>(::operator new (bytes, std::align_val_t{kLine}));
        pools.blocks.emplace_back(block);
        slots.fresh = block;
        slots.freshEnd = block + bytes;
    }
    return std::exchange(slots.fresh, slots.fresh + size);
}

void ScenePool::Release(void* memory, std::size_t size, Kind kind) noexcept {
    if (!memory) return;
    size = Rounded(size ? size : 1);
    if (!kPooling || size > kLargest) {
        ::operator delete (memory, std::align_val_t{kLine});
        return;
    }
    SizeClass& slots = State().classes[static_cast<std::size_t>(kind)][size / kLine - 1];
    slots.free = ::new (memory) SizeClass::Free{slots.free};
}

std::uint64_t ScenePool::Allocations() {
    return State().allocations;
}

} // namespace brimvale
