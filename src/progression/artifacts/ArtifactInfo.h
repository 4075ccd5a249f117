#pragma once

#include <cstdint>
#include <string>

#include "core/ISaveAbleInfo.h"
#include "engine/base/Ref.h"
#include "progression/artifacts/ArtifactData.h"
#include "progression/artifacts/ILevelGrowthAble.h"
#include "tables/rows/CollectionRows.h"

namespace brimvale {

class IPlayer;

/// A passive bonus. Draws give it experience, the first point of which makes it owned; gold turns experience
/// into levels.
class ArtifactInfo final : public Tracked, public ILevelGrowthAble, public ISaveAbleInfo<ArtifactInfoData> {
public:
    explicit ArtifactInfo(const RowArtifact& row) : _row(row) {}

    const RowArtifact& Row() const { return _row; }
    bool IsOwn() const { return _isOwn; }

    /// From 0 to MaxLevel; the player sees one more.
    std::int64_t Level() const override { return _level; }
    std::int64_t MaxLevel() const { return _row.MaxLevel; }
    bool IsMaxLevel() const { return _level >= MaxLevel(); }
    std::string LevelToString() const;

    float DefalutValue() const override { return _row.DefalutValue; }
    float GrowthRate() const override { return _row.GrowthRateValue; }
    std::string GetDescToString() const;

    std::int64_t CurrentExp() const { return _currentExp; }
    std::int64_t NeedExp() const;
    void SetExp(std::int64_t exp);
    void AddExp(std::int64_t exp);

    /// Whether a draw can pick it: not while it holds the experience for its last level.
    bool IsActivateExp() const;

    /// The gold that the next level costs. Whoever calls TryLevelUp takes the payment.
    std::int64_t ProductForLevel() const;
    bool IsEnableLevelUp() const { return !IsMaxLevel() && _currentExp >= NeedExp(); }
    bool TryLevelUp();
    void AddLevel();

    /// Whether its effect was started for the current run.
    bool IsActivate() const { return _isActivate; }
    void Activate(IPlayer& player);
    void Disable();

    void UpdateArtifact();

    void LoadData(const ArtifactInfoData& data) override;
    ArtifactInfoData GetSaveData() const override;

private:
    const RowArtifact& _row;
    bool _isOwn = false;
    bool _isActivate = false;
    std::int64_t _level = 0;
    std::int64_t _currentExp = 0;
};

} // namespace brimvale
