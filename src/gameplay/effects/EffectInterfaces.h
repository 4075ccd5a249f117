#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "gameplay/stats/Status.h"
#include "tables/ColumnEnums.h"

namespace brimvale {

class ILevelGrowthAble;
class IPlayer;

class IEffectBase {
public:
    /// Inside an effect, the enumeration's own name means the method.
    using Kind = brimvale::EEffectFunction;

    virtual ~IEffectBase() = default;
    virtual bool IsActive() const = 0;
    virtual Kind EEffectFunction() const = 0;
    virtual void Initialize(Kind eEffectFunction) = 0;
    virtual void Dispose() = 0;
    virtual void Active() = 0;
    virtual void Disable() = 0;
    virtual void UpdateEffect(float delta) = 0;
};

/// An effect that is handed the player and an artifact's level before it starts.
class IArtifactUser {
public:
    virtual ~IArtifactUser() = default;
    virtual void SetPlayer(IPlayer& player) = 0;
    virtual void SetArtifactInfo(const ILevelGrowthAble& levelInfo) = 0;
};

/// A contribution to the duration of an item effect.
class IEffectEnhancer {
public:
    virtual ~IEffectEnhancer() = default;
    virtual EStatOperatorType eStatOperator() const = 0;
    virtual float EnhancedValue() const = 0;
};

/// An item effect that enhancers can lengthen. The three sums are those of its latest activation.
class IEffectEnhancedEnable {
public:
    virtual ~IEffectEnhancedEnable() = default;
    virtual float AddValue() const = 0;
    virtual float MultipleValue() const = 0;
    virtual float PercentageValue() const = 0;
    virtual const std::vector<Ref<const IEffectEnhancer>>& EffectEnhancers() const = 0;
    virtual void ApplyEnhancement(const IEffectEnhancer& enhancer) = 0;
    virtual void DisposeEnhancement(const IEffectEnhancer& enhancer) = 0;
};

} // namespace brimvale
