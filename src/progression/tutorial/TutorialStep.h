#pragma once

#include <string_view>

#include "engine/base/Ref.h"
#include "progression/tutorial/ITutorialStep.h"

namespace brimvale {

class SceneObject;

/// Base of the steps. It announces their start and finish, and takes their overlay down when they finish.
class TutorialStep : public Tracked, public ITutorialStep {
public:
    void Initialize(TutorialInfo& info, const RowTutorialStep& row) override;
    const RowTutorialStep& Row() const override { return *_row; }
    TutorialInfo& Info() const override { return *_info; }

    void Activate() override;
    void Deactivate() override;
    bool IsActivate() const override { return _isActivate; }

protected:
    /// Puts that template on the tutorial canvas with this step's text. Null, and logged, if it is missing.
    SceneObject* ShowCover(std::string_view templatePath);

private:
    const RowTutorialStep* _row = nullptr;
    TutorialInfo* _info = nullptr;
    Ref<SceneObject> _cover;
    bool _isActivate = false;
};

} // namespace brimvale
