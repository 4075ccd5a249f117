#pragma once

#include "core/ISaveAbleInfo.h"
#include "engine/base/Ref.h"
#include "progression/profile/UserProfileData.h"
#include "tables/rows/GoalRows.h"

namespace brimvale {

/// Something that the player must achieve once to unlock a part of the game.
class ProgressCondition : public Tracked, public ISaveAbleInfo<ProgressConditionData> {
public:
    explicit ProgressCondition(const RowProgressStage& row) : _row(row) {}

    const RowProgressStage& Row() const { return _row; }
    bool IsComplete() const { return _isComplete; }

    void LoadData(const ProgressConditionData& data) override;
    ProgressConditionData GetSaveData() const override { return {{}, _row.Key, _isComplete}; }

    /// Begin and stop watching for it to be met.
    virtual void Initialize() {}
    virtual void Dispose() {}

protected:
    bool _isComplete = false;

private:
    const RowProgressStage& _row;
};

} // namespace brimvale
