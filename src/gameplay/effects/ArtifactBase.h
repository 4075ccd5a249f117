#pragma once

#include <cstdint>

#include "gameplay/effects/EffectBase.h"
#include "gameplay/units/UnitInterfaces.h"
#include "progression/artifacts/ILevelGrowthAble.h"

namespace brimvale {

/// The effect of an artifact: it runs from the start of play to the end of the arena, and its strength is the
/// artifact's value.
class ArtifactBase : public EffectBase, public ILevelGrowthAble, public IArtifactUser {
public:
    void SetPlayer(IPlayer& player) final { _player = player; }
    void SetArtifactInfo(const ILevelGrowthAble& levelInfo) final {
        _level = levelInfo.Level();
        _defalutValue = levelInfo.DefalutValue();
        _growthRate = levelInfo.GrowthRate();
    }

    /// Null before the first run and between runs.
    IPlayer* Player() const { return _player.Get(); }

    std::int64_t Level() const final { return _level; }
    float DefalutValue() const final { return _defalutValue; }
    float GrowthRate() const final { return _growthRate; }

private:
    Ref<IPlayer> _player;
    std::int64_t _level = 0;
    float _defalutValue = 1;
    float _growthRate = 0.5f;
};

} // namespace brimvale
