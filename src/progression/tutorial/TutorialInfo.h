#pragma once

#include <memory>
#include <vector>

#include "core/ISaveAbleInfo.h"
#include "engine/base/Ref.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/TutorialData.h"

namespace brimvale {

/// One tutorial, which shows its steps in order. After the last it is cleared, but stays active until a step
/// of another tutorial finishes; that is what lets a second one follow it.
class TutorialInfo final : public Tracked, public ISaveAbleInfo<TutorialInfoData> {
public:
    TutorialInfo(const RowTutorial& row, const std::vector<const RowTutorialStep*>& steps);

    const RowTutorial& Row() const { return _row; }
    bool IsClear() const { return _isClear; }
    bool IsActiavte() const { return _isActiavte; }

    /// The index of the next step to show.
    int Progress() const { return _progress; }

    void Activate();

    void LoadData(const TutorialInfoData&) override { _isClear = true; }
    TutorialInfoData GetSaveData() const override { return {{}, _row.Key}; }

private:
    void Deactivate();
    void Move();
    void OnStepFinished();

    const RowTutorial& _row;
    std::vector<std::unique_ptr<ITutorialStep>> _list;
    int _progress = 0;
    bool _isClear = false;
    bool _isActiavte = false;
};

} // namespace brimvale
