#include "engine/scene/ScenePool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

// The scene's memory: every slot on a cache line of its own and never shared by two live objects; a released
// slot goes to the next object of its kind and size, and only to one of those.
namespace brimvale::test {
namespace {

struct Small : Pooled<ScenePool::Kind::Component> {
    char bytes[40];
};
struct Wide : Pooled<ScenePool::Kind::Component> {
    char bytes[300];
};
struct Huge : Pooled<ScenePool::Kind::Component> {
    char bytes[5000];
};
struct SmallPattern : Pooled<ScenePool::Kind::Pattern> {
    char bytes[40];
};

template <class T>
bool Aligned(const T* object) {
    return reinterpret_cast<std::uintptr_t>(object) % 64 == 0;
}

TEST(ScenePool, GivesAlignedSlotsOfTheirOwnAndReusesThemBySize) {
    [[maybe_unused]] const std::uint64_t before = ScenePool::Allocations();
    std::vector<std::unique_ptr<Small>> smalls;
    for (int i = 0; i < 3000; ++i) {
        smalls.push_back(std::make_unique<Small>());
        std::memset(smalls.back()->bytes, i % 256, sizeof(Small::bytes));
        ASSERT_TRUE(Aligned(smalls.back().get()));
    }
    // Nothing overlaps: every object still holds what was written into it.
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(smalls[i]->bytes[39], static_cast<char>(i % 256)) << i;

    auto huge = std::make_unique<Huge>();
    std::memset(huge->bytes, 1, sizeof(Huge::bytes));
    EXPECT_TRUE(Aligned(huge.get()));

#if !defined(__SANITIZE_ADDRESS__)
    // Without the sanitizer, the slots are the pool's own.
    EXPECT_GE(ScenePool::Allocations() - before, 3000u);
    const Small* gone = smalls[1234].get();
    smalls[1234].reset();
    const auto wide = std::make_unique<Wide>();
    EXPECT_NE(static_cast<const void*>(wide.get()), static_cast<const void*>(gone));
    const auto pattern = std::make_unique<SmallPattern>();
    EXPECT_NE(static_cast<const void*>(pattern.get()), static_cast<const void*>(gone));
    smalls.push_back(std::make_unique<Small>());
    EXPECT_EQ(smalls.back().get(), gone);
#endif
}

} // namespace
} // namespace brimvale::test
