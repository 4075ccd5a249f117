#pragma once

#include <cstdint>

namespace brimvale {

/// A strength that grows by a fixed amount with each level.
class ILevelGrowthAble {
public:
    virtual ~ILevelGrowthAble() = default;

    virtual std::int64_t Level() const = 0;
    virtual float Value() const { return DefalutValue() + GrowthRate() * static_cast<float>(Level()); }
    virtual float DefalutValue() const = 0;
    virtual float GrowthRate() const = 0;
};

} // namespace brimvale
